// Quorvane: the Qt application, the real platform, and the program.
#include "main/startup.h"
#include "platform/qt_application.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv) {
  // Whole-factor scaling; without a display the program ends here with one sentence.
  const auto app = qv::openApplication(argc, argv);
  qv::QtPlatform platform;
  return qv::runProgram(platform);
}
