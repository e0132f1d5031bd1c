// Everything the program asks of the outside world, behind one interface: the window
// and its canvas, events and the mouse, pauses, cursor, input blocking, alert boxes,
// file dialogs and free space, the system clock, free memory, printing, the
// clipboard and the settings kept between runs. QtPlatform is the real side,
// ScriptedPlatform the scripted one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"

namespace qv {

// mouse: a press, release or move; wheel: whole notches of the wheel at the pointer;
// key: a key pressed in the window.
enum class EventKind : std::uint8_t { mouse, close, repaint, wheel, key };
enum class CursorShape : std::uint8_t { arrow, hourglass };
enum class AlertIcon : std::uint8_t { exclamation = 1, question = 2, stop = 3, information = 4 };

// Mouse buttons as a sum: 1 left, 2 right, 4 middle.
namespace button {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
}  // namespace button

struct Point {
  int x = 0;
  int y = 0;
};

// The keys the program reads: a character typed (its text), and the keys that end or
// move an edit. Shift+Tab comes as backtab; every other key as other.
enum class KeyName : std::uint8_t { character, enter, escape, tab, backtab, backspace, other };

struct KeyPress {
  KeyName name = KeyName::other;
  std::string text;  // UTF-8, for KeyName::character
};

// One notch of a mouse wheel in Qt's angle units (eighths of a degree): the usual 15 degrees.
inline constexpr int wheelNotchAngle = 120;

// Adds up the angle a wheel turns, as fine wheels and touchpads send it in parts of a
// notch, and hands out whole notches: positive away from the user (up), negative
// towards. A turn the other way drops the part gathered so far, so a reversed wheel
// acts from its first whole notch.
class WheelNotches {
 public:
  int add(int angle) {
    if ((angle > 0 && rest_ < 0) || (angle < 0 && rest_ > 0)) rest_ = 0;
    rest_ += angle;  // wide: no angle a device sends can overflow it
    const long long notches = rest_ / wheelNotchAngle;
    rest_ -= notches * wheelNotchAngle;
    return static_cast<int>(notches);
  }

 private:
  long long rest_ = 0;
};

// A local date and time as the system clock gives it.
struct DateTime {
  int year = 2026, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// A file dialog request. pattern is like "*.OPT"; the dialog matches either letter case.
struct FileRequest {
  bool save = false;
  std::string title;
  std::string pattern;
  std::string defaultName;  // proposed file name, may be empty
};

// The printer font: face and height in points, as the font dialog gives them.
struct PrinterFont {
  std::string face = "Courier";
  int height = 10;
  int weight = 400;
  bool italic = false;
};

// One print job of one or more pages (newPage goes on to the next). Coordinates are
// dots of a 300 dpi page with the origin at its top-left; the platform maps the page
// onto its printer's printable area, scaled down where the paper cannot hold it.
class PrintJob {
 public:
  static constexpr int dotsPerInch = 300;
  // The area the printouts lay a page out on: 8 x 11 in.
  static constexpr int pageWidthDots = 2400;
  static constexpr int pageHeightDots = 3300;
  virtual ~PrintJob() = default;
  // The vertical resolution the printouts compute with.
  virtual int verticalDpi() const { return dotsPerInch; }
  // Starts the document; false when the printer cannot start it.
  virtual bool start(const std::string& jobName, const PrinterFont& font, int fontHeightDots) = 0;
  // Text at device coordinates, transparent background.
  virtual void text(int x, int y, const std::string& utf8) = 0;
  // The width of the text in dots in the job's font once started; 0 where the job does
  // not measure text.
  virtual int textWidth(const std::string&) const { return 0; }
  // Ends the page and goes on at the top of the next one of the same job.
  virtual void newPage() = 0;
  virtual void endPage() = 0;
  virtual void endJob() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual Canvas& canvas() = 0;

  // Window.
  virtual Rect screenSize() = 0;  // the whole screen
  virtual void openWindow(const std::string& title) = 0;
  virtual void closeWindow() = 0;
  virtual Rect windowFrame() = 0;  // outer rectangle in screen coordinates
  virtual void moveWindow(int x, int y) = 0;
  // 400 normally, 420 on the combination screen.
  virtual void setDrawingHeight(int height) = 0;
  virtual int drawingHeight() const = 0;

  // Events and mouse. waitEvent shows what was drawn and blocks for the next event.
  virtual EventKind waitEvent() = 0;
  // The pointer and buttons of the last mouse or wheel event waitEvent returned.
  virtual Point mousePosition() = 0;
  virtual int mouseButtons() = 0;
  // The whole notches of the last wheel event (never 0): positive up, negative down.
  virtual int wheelNotches() = 0;
  // The key of the last key event.
  virtual KeyPress lastKey() = 0;
  // Waits ticks x 55 ms. Close and repaint requests, and button presses and releases,
  // that arrive meanwhile are kept, in order, for the next waitEvent; mere moves are not.
  virtual void pause(int ticks) = 0;
  virtual void setCursor(CursorShape shape) = 0;
  virtual void setInputEnabled(bool enabled) = 0;

  // Modal alert: message and buttons split at "|"; returns the button number from 1.
  virtual int alert(AlertIcon icon, const std::string& message, int defaultButton,
                    const std::string& buttons) = 0;

  // Files: the chosen path, or empty when cancelled.
  virtual std::string chooseFile(const FileRequest& request) = 0;
  // Free bytes in the folder; nullopt when it cannot be told.
  virtual std::optional<std::uint64_t> freeSpace(const std::string& folder) = 0;

  // Free memory in bytes, as the platform measures it.
  virtual std::uint64_t freeMemory() = 0;

  // The system clock, never set by the program.
  virtual DateTime systemNow() = 0;

  // Printing: the print dialog (nullptr when cancelled), the printer font dialog
  // (nullopt when cancelled).
  virtual std::unique_ptr<PrintJob> printDialog() = 0;
  virtual std::optional<PrinterFont> printerFontDialog(PrintJob& job, const PrinterFont& current) = 0;

  // Puts the picture and the text (UTF-8, lines ending in "\n") on the clipboard as one
  // content with two forms, an image and plain text; false when the clipboard cannot be
  // opened.
  virtual bool putClipboard(const QImage& picture, const std::string& text) = 0;
  // The desktop's decimal separator, for the numbers of text other programs read (the
  // clipboard's): "," under German or French settings, "." under English or C.
  virtual std::string decimalPoint() = 0;

  // The user's settings, kept between runs: short UTF-8 texts by key, "" for a key that
  // holds nothing. Neither call fails: a settings store that cannot be read gives "", and
  // a value that cannot be written is lost quietly, so a caller must take any text back,
  // damaged or from an older program, and fall back to its own default.
  virtual std::string setting(const std::string& key) = 0;
  virtual void setSetting(const std::string& key, const std::string& value) = 0;
};

// The keys of the settings the program keeps.
namespace setting_key {
// The language chosen on the main menu: "english", "german" or "french".
inline constexpr const char* language = "language";
// The folder of the last file chosen in the file dialog, as an absolute path.
inline constexpr const char* fileFolder = "fileFolder";
}  // namespace setting_key

}  // namespace qv
