// The scripted side of the platform seam: events, dialog answers, free space and the
// clock come from the test or the scenario runner; pauses take no time; printed pages
// are recorded as text placements; what is put on the clipboard is kept (and written,
// the picture as PNG and the text beside it, where asked); settings live in memory.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qv {

// Thrown by waitEvent when the script has no event left: the run is over.
struct ScriptEnd {};

struct ScriptedEvent {
  ScriptedEvent(EventKind k = EventKind::mouse, int atX = 0, int atY = 0, int held = 0)
      : kind(k), x(atX), y(atY), buttons(held) {}
  EventKind kind = EventKind::mouse;
  int x = 0;  // mouse and wheel: the pointer
  int y = 0;
  int buttons = 0;
  int notches = 0;  // wheel: whole notches, positive up
  KeyPress key;     // key
};

struct PlacedText {
  int x = 0;
  int y = 0;
  std::string text;
  int sheet = 1;  // the page of the job it stands on
};

struct PrintedPage {
  std::string jobName;
  PrinterFont font;
  int fontHeightDots = 0;
  std::vector<PlacedText> texts;
};

// An answer, file choice, print or printer font queued for a dialog that never came,
// with the script line that queued it (0 when it came from no script).
struct UnusedAnswer {
  int line = 0;
  std::string what;  // as a script writes it: "answer 2", "choose cancel", ...
};

struct SeenAlert {
  AlertIcon icon;
  std::string message;
  std::string buttons;
  int answer;
};

class ScriptedPlatform final : public Platform {
 public:
  ScriptedPlatform();

  // Called by waitEvent whenever no event is queued, so a runner can feed the next
  // one; when the queue is still empty afterwards the script is over.
  std::function<void()> onIdle;
  // Called for a failed expectation (expect-alert).
  std::function<void(int line, const std::string& message)> onFailure;

  // Each queued answer keeps the script line it came from (line), so that one no dialog
  // took can be reported against it.
  void queueEvent(const ScriptedEvent& e) { events_.push_back(e); }
  void queueAnswer(int button, int line = 0) { answers_.push_back({line, button}); }
  void queueExpectedAlert(int line, const std::string& text) { expectedAlerts_.push_back({line, text}); }
  // nullopt cancels the dialog.
  void queueFileChoice(std::optional<std::string> path, int line = 0) {
    fileChoices_.push_back({line, std::move(path)});
  }
  // nullopt cancels the print dialog; an empty path prints without writing a file.
  void queuePrint(std::optional<std::string> path, int line = 0) { prints_.push_back({line, std::move(path)}); }
  void queuePrinterFont(std::optional<PrinterFont> font, int line = 0) {
    printFonts_.push_back({line, std::move(font)});
  }
  // Everything still queued for a dialog, in script line order.
  std::vector<UnusedAnswer> unusedAnswers() const;
  void setFreeSpace(std::uint64_t bytes) { freeSpace_ = bytes; }
  void setFreeMemory(std::uint64_t bytes) { freeMemory_ = bytes; }
  // Where the clipboard is written from now on: the picture to path (PNG), the text
  // to path + ".txt".
  void setClipboardPath(std::string path) { clipboardPath_ = std::move(path); }
  void setClipboardAvailable(bool available) { clipboardAvailable_ = available; }
  // The desktop's decimal separator; "." until set.
  void setDecimalPoint(std::string point) { decimalPoint_ = std::move(point); }
  void setNow(const DateTime& t) { now_ = t; }
  void setScreen(int w, int h) { screen_ = Rect::fromSize(0, 0, w, h); }
  // Makes the next started print job fail to start.
  void failNextPrintStart() { failPrintStart_ = true; }

  const std::vector<SeenAlert>& alerts() const { return alerts_; }
  const std::vector<PrintedPage>& printedPages() const { return pages_; }
  const std::vector<QImage>& clipboardPictures() const { return clipboard_; }
  // The text put beside each picture.
  const std::vector<std::string>& clipboardTexts() const { return clipboardTexts_; }
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  bool windowOpen() const { return windowOpen_; }
  bool inputEnabled() const { return inputEnabled_; }
  CursorShape cursor() const { return cursor_; }
  int waits() const { return waits_; }
  // The ticks the program asked to pause, added up (pauses take no time here).
  long long pausedTicks() const { return pausedTicks_; }

  // Platform
  Canvas& canvas() override { return canvas_; }
  Rect screenSize() override { return screen_; }
  void openWindow(const std::string& title) override;
  void closeWindow() override { windowOpen_ = false; }
  Rect windowFrame() override { return frame_; }
  void moveWindow(int x, int y) override { frame_ = Rect::fromSize(x, y, frame_.width(), frame_.height()); }
  void setDrawingHeight(int height) override;
  int drawingHeight() const override { return drawingHeight_; }
  EventKind waitEvent() override;
  Point mousePosition() override { return mouse_; }
  int mouseButtons() override { return buttons_; }
  int wheelNotches() override { return notches_; }
  KeyPress lastKey() override { return key_; }
  void pause(int ticks) override { pausedTicks_ += ticks; }
  void setCursor(CursorShape shape) override { cursor_ = shape; }
  void setInputEnabled(bool enabled) override { inputEnabled_ = enabled; }
  int alert(AlertIcon icon, const std::string& message, int defaultButton,
            const std::string& buttons) override;
  std::string chooseFile(const FileRequest& request) override;
  std::optional<std::uint64_t> freeSpace(const std::string&) override { return freeSpace_; }
  std::uint64_t freeMemory() override { return freeMemory_; }
  DateTime systemNow() override { return now_; }
  std::unique_ptr<PrintJob> printDialog() override;
  std::optional<PrinterFont> printerFontDialog(PrintJob& job, const PrinterFont& current) override;
  bool putClipboard(const QImage& picture, const std::string& text) override;
  std::string decimalPoint() override { return decimalPoint_; }
  // Kept in memory only, empty at first: a scripted run never meets the user's settings.
  std::string setting(const std::string& key) override;
  void setSetting(const std::string& key, const std::string& value) override { settings_[key] = value; }

  // Used by the recorded print job.
  void finishPage(PrintedPage page, const std::string& path);

 private:
  Canvas canvas_;
  std::deque<ScriptedEvent> events_;
  template <typename T>
  struct Queued {
    int line = 0;
    T value;
  };
  std::deque<Queued<int>> answers_;
  std::deque<Queued<std::string>> expectedAlerts_;
  std::deque<Queued<std::optional<std::string>>> fileChoices_;
  std::deque<Queued<std::optional<std::string>>> prints_;
  std::deque<Queued<std::optional<PrinterFont>>> printFonts_;
  std::uint64_t freeSpace_ = 1ull << 40;
  std::uint64_t freeMemory_ = 1ull << 32;
  std::string decimalPoint_ = ".";
  std::string clipboardPath_;
  bool clipboardAvailable_ = true;
  DateTime now_{2026, 6, 15, 12, 0, 0};
  Rect screen_ = Rect::fromSize(0, 0, 1024, 768);
  Rect frame_ = Rect::fromSize(0, 0, 640, 421);
  int drawingHeight_ = 400;
  Point mouse_;
  int buttons_ = 0;
  int notches_ = 0;
  KeyPress key_;
  bool windowOpen_ = false;
  bool inputEnabled_ = true;
  bool failPrintStart_ = false;
  CursorShape cursor_ = CursorShape::arrow;
  int waits_ = 0;
  long long pausedTicks_ = 0;
  std::vector<SeenAlert> alerts_;
  std::vector<PrintedPage> pages_;
  std::vector<QImage> clipboard_;
  std::vector<std::string> clipboardTexts_;
  std::vector<FileRequest> fileRequests_;
  std::map<std::string, std::string> settings_;
};

}  // namespace qv
