// The real platform: the canvas shown in one fixed-size Qt window, events from a nested
// event loop, Qt's message box, file, print and font dialogs, QPrinter and the clipboard.
#pragma once

#include <QPainter>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class QEventLoop;
class QPrinter;
class QWidget;

namespace qv {

class CanvasView;

// A print job on a QPrinter. The printouts place text in dots of a 300 dpi page laid
// out on 8 x 11 in (2400 x 3300 dots), and a long line may reach beyond that. The job
// keeps the texts until it ends, then maps the whole area they take (at least the
// 8 x 11 in) onto the printable area of the printer's paper, top-left to top-left: at
// true size where it fits, else scaled down, the same factor across and down and on
// every page, so that no text is cut at any paper size or orientation.
class QtPrintJob final : public PrintJob {
 public:
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer);
  ~QtPrintJob() override;

  // Names the document, begins painting and selects the font with its em height set to
  // fontHeightDots (300 dpi dots). False when the printer cannot be opened; the job then
  // draws nothing.
  bool start(const std::string& jobName, const PrinterFont& font, int fontHeightDots) override;
  // Text with the top-left of its cell at (x, y) in 300 dpi dots, transparent background.
  void text(int x, int y, const std::string& utf8) override;
  // Measured with the font start() selected, in whole dots rounded up.
  int textWidth(const std::string& utf8) const override;
  // A further page of the same document.
  void newPage() override;
  // Ending the page draws every page and ends the document; ending the job after it
  // does nothing more.
  void endPage() override;
  void endJob() override;

  QPrinter& printer() { return *printer_; }
  // Device pixels per 300 dpi dot as the pages were drawn; 0 before the job has ended.
  double scale() const { return scale_; }

 private:
  struct Placed {
    int x;
    int y;
    QString text;
  };
  // The 8 x 11 in page joined with every text's cell and ink, in dots.
  QRectF layoutArea() const;
  void drawPages();

  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  std::vector<std::vector<Placed>> pages_;
  double scale_ = 0;
};

class QtPlatform final : public Platform {
 public:
  // Call before the QApplication is created: makes Qt scale the window by whole factors
  // only, so the canvas pixels stay square and sharp on HiDPI screens.
  static void prepareApplication();

  // Needs a QApplication. The window exists from here on but is shown by openWindow.
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  Canvas& canvas() override { return canvas_; }

  Rect screenSize() override;
  void openWindow(const std::string& title) override;
  void closeWindow() override;
  Rect windowFrame() override;
  void moveWindow(int x, int y) override;
  void setDrawingHeight(int height) override;
  int drawingHeight() const override { return drawingHeight_; }

  EventKind waitEvent() override;
  Point mousePosition() override { return mouse_; }
  int mouseButtons() override { return buttons_; }
  int wheelNotches() override { return notches_; }
  KeyPress lastKey() override { return key_; }
  void pause(int ticks) override;
  void setCursor(CursorShape shape) override;
  void setInputEnabled(bool enabled) override { inputEnabled_ = enabled; }

  int alert(AlertIcon icon, const std::string& message, int defaultButton,
            const std::string& buttons) override;
  // Opens in the folder of the last file chosen, in this run or, kept in the settings,
  // in an earlier one, while that folder exists; else in the user's documents folder
  // (the home folder where there is none). See startFolder in qt_settings.h.
  std::string chooseFile(const FileRequest& request) override;
  std::optional<std::uint64_t> freeSpace(const std::string& folder) override;
  std::uint64_t freeMemory() override;
  DateTime systemNow() override;

  std::unique_ptr<PrintJob> printDialog() override;
  std::optional<PrinterFont> printerFontDialog(PrintJob& job, const PrinterFont& current) override;
  bool putClipboard(const QImage& picture, const std::string& text) override;
  std::string decimalPoint() override;
  // In the file settingsFilePath() names (qt_settings.h), read and written at each call.
  std::string setting(const std::string& key) override;
  void setSetting(const std::string& key, const std::string& value) override;

  // The window, for tests that deliver events to it.
  QWidget& window();
  // Canvas pixels per window pixel, on top of the screen's own device pixel ratio.
  int scaleFactor() const { return scale_; }

 private:
  friend class CanvasView;

  struct Event {
    EventKind kind;
    Point position;
    int buttons;
    bool move;
    int notches = 0;
    KeyPress key{};
  };

  // Called by the window. Wheel turns and keys wait in the queue through a pause, as
  // presses do.
  void mouseEvent(Point canvasPosition, int buttons, bool move);
  void wheelEvent(Point canvasPosition, int notches);
  void keyEvent(const KeyPress& key);
  void request(EventKind kind);

  QWidget* dialogParent();
  void applyScale();
  // Called after each paint of the window. The first one sets the cursor setCursor asked
  // for before. With QUORVANE_STARTUP_PROBE set in the environment, the first paint while
  // the program waits for input (the main menu after start-up) prints the CLOCK_MONOTONIC
  // time and the main thread's CPU time, both in nanoseconds, once the X server has the
  // picture, and ends the process. bench/startup_timing.py times the start with it.
  void painted();

  Canvas canvas_;
  std::unique_ptr<CanvasView> view_;
  std::deque<Event> events_;
  QEventLoop* waitLoop_ = nullptr;  // the loop waitEvent runs, while it runs
  bool pausing_ = false;
  bool inputEnabled_ = true;
  Point mouse_;
  int buttons_ = 0;
  int notches_ = 0;
  KeyPress key_;
  int drawingHeight_ = 400;
  int scale_ = 1;
  std::string title_ = "Quorvane";
  QString fileFolder_;  // folder of the last file chosen; empty until the first dialog
  bool startupProbe_ = false;
  bool painted_ = false;  // the window has been painted at least once
  Qt::CursorShape pendingCursor_ = Qt::ArrowCursor;  // the shape for the first paint
};

// QLocale::system()'s decimal separator: what the desktop's settings (LC_ALL, LC_NUMERIC,
// LANG) give; needs no application object.
std::string systemDecimalPoint();

}  // namespace qv
