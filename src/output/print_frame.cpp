/*
 * Asks whether to copy the drawing area or print a table, and acts on the answer. Both paths work
 * from the shared AppState and report failures through alerts. Printing stores the job name and
 * chosen font in that state, starts the job, and only then lets the active module's function draw
 * the page.
 */
#include "output/print_frame.h"

#include "output/clipboard_text.h"
#include "files/name_rules.h"
#include "bonds/bond_printout.h"
#include "combinations/combination_printout.h"
#include "futures/future_printout.h"
#include "options/warrant_printout.h"

namespace qv {

namespace {

// An upper bound at four bytes a pixel, 1,076,076 in all, one column and one row more than the
// raster.
constexpr std::uint64_t screenImageBytes = 639ull * 421ull * 4ull;

void copyToClipboard(AppState& s) {
  Platform& p = s.platform;
  p.setCursor(CursorShape::hourglass);
  if (p.freeMemory() < screenImageBytes) {
    alertOk(s, AlertIcon::exclamation, s.text(General::insufficientMemory));
    p.setCursor(CursorShape::arrow);
    return;
  }
  // Both corners are inclusive, hence the - 1: a drawing height of 400 saves rows 0 to 399.
  const SavedImage picture = s.canvas.saveImage(0, 0, Canvas::width - 1, p.drawingHeight() - 1);
  if (!p.putClipboard(picture.pixels, clipboardText(s)))
    alertOk(s, AlertIcon::exclamation, s.text(General::clipboardFailed));
  p.setCursor(CursorShape::arrow);
}

void printTable(AppState& s) {
  Platform& p = s.platform;
  s.printJobName = jobNameFor(s);
  std::unique_ptr<PrintJob> job = p.printDialog();
  if (!job) return;
  // Without a font from the dialog, the previous one stays and printing goes on.
  if (std::optional<PrinterFont> font = p.printerFontDialog(*job, s.printerFont)) s.printerFont = *font;
  // Points to dots, multiplying before the truncating division: 10 points at 300 dpi give 3000 /
  // 72 = 41.
  const int heightDots = s.printerFont.height * job->verticalDpi() / 72;
  if (!job->start(s.printJobName, s.printerFont, heightDots)) {
    alertOk(s, AlertIcon::exclamation, s.text(General::printerFailed));
    return;
  }
  if (const Printout printout = printoutFor(s.activeModule)) printout(s, *job);
  job->endPage();
  job->endJob();
}

}  // namespace

Printout printoutFor(Module module) {
  switch (module) {
    case Module::warrant: return printWarrant;
    case Module::future: return printFuture;
    case Module::bond: return printBond;
    case Module::combination: return printCombination;
    default: return nullptr;
  }
}

std::string jobNameFor(const AppState& s) {
  const char* kind = nullptr;
  const std::string* name = nullptr;
  int slot = 0;
  switch (s.activeModule) {
    case Module::warrant: kind = "Option "; name = &s.optionSlots[s.currentOptionSlot % 3].securityName; slot = s.currentOptionSlot; break;
    case Module::future: kind = "Future "; name = &s.futureSlots[s.currentFutureSlot % 3].securityName; slot = s.currentFutureSlot; break;
    case Module::bond: kind = "Bond "; name = &s.bondSlots[s.currentBondSlot % 3].securityName; slot = s.currentBondSlot; break;
    default: return s.printJobName;
  }
  const std::string safe = sanitizedName(*name);
  if (!safe.empty()) return safe;
  // The slot wraps as in the lookup above, so slot 4 reads entry 1 and is numbered 2.
  return kind + std::to_string(slot % 3 + 1);
}

void printOrCopy(AppState& s) {
  const int choice = s.platform.alert(AlertIcon::question, s.text(General::copyOrPrintQuestion), 1,
                                      s.text(General::copyOrPrintAnswers));
  // Any answer other than 2 or 3 does nothing.
  if (choice == 2) copyToClipboard(s);
  if (choice == 3) printTable(s);
}

}  // namespace qv
