// Opening the application: Qt ends the process with abort() when no platform plugin
// starts, e.g. when DISPLAY is unset or names a server that does not answer. The
// program catches that last message and ends with one plain sentence instead.
#include "platform/qt_application.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/qt_platform.h"

namespace qv {

namespace {

// A message Qt gave while the application was being created, with its context copied:
// a plugin that failed to start may be unloaded before the message is passed on.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// The sentence for a start without a display, naming what the environment asked for.
std::string noDisplaySentence() {
  std::string asked;
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) asked += (asked.empty() ? "" : ", ") + std::string(name) + '=' + value;
  }
  if (asked.empty()) asked = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return "quorvane: no graphical display could be opened (" + asked +
         "); start it in a desktop session or under xvfb-run.";
}

void passOnHeld() {
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    passOn(m.type, context, m.text);
  }
  held.clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard<std::mutex> lock(heldMutex);
  // Qt's last word when no platform plugin could be started; it aborts right after.
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    std::fputs(noDisplaySentence().c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  const auto copy = [](const char* s) { return std::string(s ? s : ""); };
  held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                  context.line, text});
  if (type == QtFatalMsg) passOnHeld();  // any other fatal message shows as Qt gives it
}

// fontconfig reads its configuration (some fifty files) and its font caches the first
// time a font is asked for, which is when the canvas loads its fonts. Started on a
// second thread while Qt loads its platform plugin and connects to the display, that
// work is done by the time the fonts are needed; Qt's own FcInit then finds it done.
// The configuration is the one Qt would read itself, so every text renders the same.
class FontconfigStart {
 public:
  FontconfigStart() {
    try {
      thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
      // No second thread: Qt reads the configuration itself when it needs it.
    }
  }
  ~FontconfigStart() {
    if (thread_.joinable()) thread_.join();
  }
  FontconfigStart(const FontconfigStart&) = delete;
  FontconfigStart& operator=(const FontconfigStart&) = delete;

 private:
  std::thread thread_;
};

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  const FontconfigStart fontconfig;
  QtPlatform::prepareApplication();
  passOn = qInstallMessageHandler(holdMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(passOn);
  const std::lock_guard<std::mutex> lock(heldMutex);
  passOnHeld();
  return app;
}

}  // namespace qv
