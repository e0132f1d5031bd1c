/*
 * Asks whether to copy or print and carries out the answer. Both ways read the same PrintSource:
 * the clipboard gets a picture together with text made from the source, the printer gets the
 * source's rows through putRows. Failures are reported with a message and end the action.
 */
#include "app/print_frame.h"

#include "app/clipboard_text.h"
#include "app/name_rules.h"

#include <algorithm>

namespace qv {

namespace {

// 1,076,076 bytes, the least free memory with which the picture is made.
constexpr std::uint64_t screenImageBytes = 639ull * 421ull * 4ull;

void copyToClipboard(AppState& s, const PrintSource& source) {
  Platform& p = s.platform;
  p.setCursor(CursorShape::hourglass);
  if (p.freeMemory() < screenImageBytes) {
    alertOk(s, AlertIcon::exclamation, s.text(General::insufficientMemory));
    p.setCursor(CursorShape::arrow);
    return;
  }
  // The picture is the drawing area as the window shows it, every pixel in full.
  const int rows = std::clamp(p.drawingHeight(), 1, Canvas::fullHeight);
  const QImage picture = s.canvas.image().copy(0, 0, Canvas::width, rows);
  if (!p.putClipboard(picture, clipboardText(s, source)))
    alertOk(s, AlertIcon::exclamation, s.text(General::clipboardFailed));
  p.setCursor(CursorShape::arrow);
}

void printTable(AppState& s, const PrintSource& source) {
  Platform& p = s.platform;
  const std::string jobName = source.jobName ? source.jobName(s) : std::string("Quorvane");
  std::unique_ptr<PrintJob> job = p.printDialog();
  if (!job) return;
  // Cancelling the font dialog does not cancel the job: it prints in the font used before. A
  // chosen font stays in the state for the next job.
  if (std::optional<PrinterFont> font = p.printerFontDialog(*job, s.printerFont)) s.printerFont = *font;
  // Points to printer dots, 72 points to the inch: 12 points at 300 dpi give 50 dots. The division
  // drops any fraction.
  const int heightDots = s.printerFont.height * job->verticalDpi() / 72;
  if (!job->start(jobName, s.printerFont, heightDots)) {
    alertOk(s, AlertIcon::exclamation, s.text(General::printerFailed));
    return;
  }
  if (source.rows) putRows(*job, source.rows(s));
  job->endPage();
  job->endJob();
}

}  // namespace

std::string securityJobName(const std::string& name, const char* kind, int slot) {
  const std::string safe = sanitizedName(name);
  if (!safe.empty()) return safe;
  // Slots count from 0 and repeat in threes: slot 1 and slot 4 both give number 2. The kind must
  // bring its own blank before the number.
  return kind + std::to_string(slot % 3 + 1);
}

void printOrCopy(AppState& s, const PrintSource& source) {
  const int choice = s.platform.alert(AlertIcon::question, s.text(General::copyOrPrintQuestion), 1,
                                      s.text(General::copyOrPrintAnswers));
  // Any other answer does nothing.
  if (choice == 2) copyToClipboard(s, source);
  if (choice == 3) printTable(s, source);
}

}  // namespace qv
