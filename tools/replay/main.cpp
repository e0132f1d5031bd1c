// quorvane-replay SCRIPT: runs the whole program on the scripted platform.
#include <QGuiApplication>
#include <iostream>

#include "runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quorvane-replay SCRIPT\n"
                 "  among the script's commands:\n"
                 "  clipboard PATH         what is put on the clipboard from now on: the picture\n"
                 "                         to PATH (PNG), the text to PATH.txt\n"
                 "  decimal-point SEP      the desktop's decimal separator from now on\n"
                 "                         (default \".\"), as the clipboard's text uses it\n"
                 "  expect-clipboard TEXT  the text last put on the clipboard has a line equal\n"
                 "                         to TEXT, where \\t stands for a tab\n"
                 "  expect-print X Y TEXT  the last printed page has TEXT (blanks trimmed) at\n"
                 "                         X Y, in the dots of the page file print PATH writes\n"
                 "  setting KEY VALUE      a setting kept from an earlier run, before the first\n"
                 "                         event: language english, german or french; a run\n"
                 "                         starts with none and never meets the user's own\n";
    // The same status runScriptFile gives for a script it cannot read or parse, so 1 stays
    // reserved for scripts whose expectations failed.
    return 2;
  }
  // Has to come before the QGuiApplication below, whose constructor picks the platform plugin. The
  // offscreen plugin needs no display; a value already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // No Qt event loop is started here. The application object only has to outlive the run, because
  // Qt's fonts need one.
  return qv::replay::runScriptFile(argv[1]);
}
