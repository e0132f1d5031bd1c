// Quorvane: the Qt application, the real platform, and the program.
#include <QApplication>

#include "platform/qt_platform.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  qv::QtPlatform::prepareApplication();  // whole-factor scaling, set before the application
  QApplication app(argc, argv);
  qv::QtPlatform platform;
  return qv::runProgram(platform);
}
