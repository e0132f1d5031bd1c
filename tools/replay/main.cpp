// quorvane-replay SCRIPT: runs the whole program on the scripted platform.
#include <QGuiApplication>
#include <iostream>

#include "runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quorvane-replay SCRIPT\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return qv::replay::runScriptFile(argv[1]);
}
