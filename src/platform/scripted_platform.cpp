/*
 * Plays back a queued script in place of a desktop. A test fills the queues, the program then
 * drains them from the front through the calls it would make on a real window, and what it asked
 * for or produced is kept for inspection. Events update the pointer, button, wheel and key state
 * that the getters report after waitEvent returns. A print job gathers its texts by itself and
 * hands them back to the platform when it ends, so the platform must outlive it.
 */
#include "platform/scripted_platform.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace qv {

namespace {

// Collects all sheets of a job in one PrintedPage, and endJob passes it on. A job destroyed
// without endJob therefore leaves no record, and calls made before a successful start or after
// endJob are ignored.
class RecordedPrintJob final : public PrintJob {
 public:
  RecordedPrintJob(ScriptedPlatform& platform, std::string path, bool failStart)
      : platform_(platform), path_(std::move(path)), failStart_(failStart) {}

  bool start(const std::string& jobName, const PrinterFont& font, int fontHeightDots) override {
    if (failStart_) return false;
    page_.jobName = jobName;
    page_.font = font;
    page_.fontHeightDots = fontHeightDots;
    started_ = true;
    return true;
  }
  void text(int x, int y, const std::string& utf8) override {
    if (started_) page_.texts.push_back({x, y, utf8, sheet_});
  }
  void newPage() override {
    if (started_) ++sheet_;
  }
  void endPage() override {}
  void endJob() override {
    if (!started_) return;
    started_ = false;
    platform_.finishPage(std::move(page_), path_);
  }

 private:
  ScriptedPlatform& platform_;
  std::string path_;
  bool failStart_;
  bool started_ = false;
  int sheet_ = 1;
  PrintedPage page_;
};

}  // namespace

ScriptedPlatform::ScriptedPlatform() = default;

void ScriptedPlatform::openWindow(const std::string&) {
  windowOpen_ = true;
  // Puts the frame back at the origin, dropping an earlier moveWindow, but keeps a drawing height
  // set before opening.
  frame_ = Rect::fromSize(0, 0, 640, drawingHeight_ + 21);
}

void ScriptedPlatform::setDrawingHeight(int height) {
  drawingHeight_ = height;
  frame_.bottom = frame_.top + height + 20;
}

EventKind ScriptedPlatform::waitEvent() {
  ++waits_;
  // onIdle gets one chance per wait to queue something. The wait that ends in ScriptEnd is counted
  // in waits_ too.
  if (events_.empty() && onIdle) onIdle();
  if (events_.empty()) throw ScriptEnd{};
  // Copied, since pop_front destroys the element.
  const ScriptedEvent e = events_.front();
  events_.pop_front();
  if (e.kind == EventKind::mouse) {
    mouse_ = {e.x, e.y};
    buttons_ = e.buttons;
  }
  if (e.kind == EventKind::wheel) {
    mouse_ = {e.x, e.y};
    notches_ = e.notches;
  }
  if (e.kind == EventKind::key) key_ = e.key;
  return e.kind;
}

int ScriptedPlatform::alert(AlertIcon icon, const std::string& message, int defaultButton,
                            const std::string& buttons) {
  if (!expectedAlerts_.empty()) {
    const auto [line, expected] = expectedAlerts_.front();
    expectedAlerts_.pop_front();
    // A mismatch is only reported: the expectation is used up and the alert is still answered and
    // recorded.
    if (expected != message && onFailure)
      onFailure(line, "expected alert \"" + expected + "\", found \"" + message + "\"");
  }
  int answer = defaultButton;
  if (!answers_.empty()) {
    answer = answers_.front().value;
    answers_.pop_front();
  } else {
    std::cerr << "alert \"" << message << "\" answered with its default button " << defaultButton
              << "\n";
  }
  alerts_.push_back({icon, message, buttons, answer});
  return answer;
}

std::string ScriptedPlatform::chooseFile(const FileRequest& request) {
  fileRequests_.push_back(request);
  if (fileChoices_.empty()) return {};
  std::optional<std::string> choice = fileChoices_.front().value;
  fileChoices_.pop_front();
  return choice.value_or(std::string{});
}

std::string ScriptedPlatform::setting(const std::string& key) {
  const auto it = settings_.find(key);
  return it == settings_.end() ? std::string{} : it->second;
}

std::unique_ptr<PrintJob> ScriptedPlatform::printDialog() {
  if (prints_.empty()) return nullptr;
  std::optional<std::string> choice = prints_.front().value;
  prints_.pop_front();
  // A cancelled dialog returns before failPrintStart_ is cleared, so the requested failure waits
  // for the next job really created.
  if (!choice) return nullptr;
  const bool fail = failPrintStart_;
  failPrintStart_ = false;
  return std::make_unique<RecordedPrintJob>(*this, *choice, fail);
}

std::optional<PrinterFont> ScriptedPlatform::printerFontDialog(PrintJob&, const PrinterFont&) {
  if (printFonts_.empty()) return std::nullopt;
  std::optional<PrinterFont> font = printFonts_.front().value;
  printFonts_.pop_front();
  return font;
}

std::vector<UnusedAnswer> ScriptedPlatform::unusedAnswers() const {
  std::vector<UnusedAnswer> unused;
  const auto orCancel = [](const std::optional<std::string>& path) {
    return path ? *path : std::string("cancel");
  };
  for (const auto& a : expectedAlerts_) unused.push_back({a.line, "expect-alert " + a.value});
  for (const auto& a : answers_) unused.push_back({a.line, "answer " + std::to_string(a.value)});
  for (const auto& c : fileChoices_) unused.push_back({c.line, "choose " + orCancel(c.value)});
  for (const auto& p : prints_) unused.push_back({p.line, "print " + orCancel(p.value)});
  for (const auto& f : printFonts_)
    unused.push_back({f.line, "printfont " + (f.value ? f.value->face + " " + std::to_string(f.value->height)
                                                      : std::string("cancel"))});
  // Stable, so entries sharing a line, such as 0 for those from no script, keep the order of the
  // loops above.
  std::stable_sort(unused.begin(), unused.end(),
                   [](const UnusedAnswer& a, const UnusedAnswer& b) { return a.line < b.line; });
  return unused;
}

bool ScriptedPlatform::putClipboard(const QImage& picture, const std::string& text) {
  // Refused before anything is stored, which keeps pictures and texts paired by index.
  if (!clipboardAvailable_) return false;
  clipboard_.push_back(picture);
  clipboardTexts_.push_back(text);
  if (!clipboardPath_.empty()) {
    picture.save(QString::fromStdString(clipboardPath_), "PNG");
    std::ofstream(clipboardPath_ + ".txt", std::ios::binary) << text;
  }
  return true;
}

void ScriptedPlatform::finishPage(PrintedPage page, const std::string& path) {
  if (!path.empty()) {
    std::ofstream out(path, std::ios::binary);
    int sheet = 1;
    for (const PlacedText& t : page.texts) {
      // Sheet 1 gets no heading and a sheet without text leaves no trace: texts on sheets 1, 1 and
      // 3 give two lines, "page 3", then the third text.
      if (t.sheet != sheet) out << "page " << (sheet = t.sheet) << '\n';
      out << t.x << ' ' << t.y << ' ' << t.text << '\n';
    }
  }
  pages_.push_back(std::move(page));
}

}  // namespace qv
