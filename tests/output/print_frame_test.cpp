// PRINT: the choice, the clipboard picture, the print job's name and font, failures.
#include "app/print_frame.h"

#include <gtest/gtest.h>

#include "support/scripted_app.h"

namespace qv {
namespace {

using PrintFrame = test::ScriptedAppTest;

// Answers are numbered from 1 in the order of the question's buttons, so 1 is Cancel, 2 Clipboard
// and 3 Print table. The two calls leave at different points: the first at the question, the
// second at the print dialog.
TEST_F(PrintFrame, CancelDoesNothing) {
  screenModule = Module::warrant;
  platform.queueAnswer(1);
  printOrCopy(*s, test::printSourceOf(screenModule));
  platform.queueAnswer(3);
  platform.queuePrint(std::nullopt);  // print dialog cancelled
  printOrCopy(*s, test::printSourceOf(screenModule));
  EXPECT_TRUE(platform.printedPages().empty());
  EXPECT_TRUE(platform.clipboardPictures().empty());
  // Two alerts are the two questions, one for each call, so backing out of the print dialog brings
  // no message of its own. The size is asserted first because the lines below index into the list.
  ASSERT_EQ(platform.alerts().size(), 2u);
  EXPECT_EQ(platform.alerts()[0].message,
            "Copy screen to Clipboard ?|or|Print detailed table (please use printer font courier 10-12 cpi) ?");
  EXPECT_EQ(platform.alerts()[0].buttons, "Cancel|Clipboard|Print table");
}

TEST_F(PrintFrame, ClipboardTakesExactlyTheDrawingArea) {
  screenModule = Module::warrant;
  s->canvas.setPen(colour::red);
  s->canvas.setFillStyle(FillStyle::solid);
  // Fills up to the last pixel of the taller area, x 637 and y 419, before either copy. The canvas
  // isn't drawn again in between, so the two pictures can differ only through the drawing height.
  s->canvas.filledBox(0, 0, 637, 419);
  platform.queueAnswer(2);
  printOrCopy(*s, test::printSourceOf(screenModule));
  platform.setDrawingHeight(420);
  platform.queueAnswer(2);
  printOrCopy(*s, test::printSourceOf(screenModule));
  ASSERT_EQ(platform.clipboardPictures().size(), 2u);
  // The red box reaches row 419, yet this picture ends at row 399: the height comes from the
  // drawing area, not from what was drawn.
  EXPECT_EQ(platform.clipboardPictures()[0].size(), QSize(638, 400));
  EXPECT_EQ(platform.clipboardPictures()[1].size(), QSize(638, 420));
  // The mask drops the alpha byte that QImage::pixel returns in the top eight bits, leaving the
  // plain colour to compare.
  EXPECT_EQ(platform.clipboardPictures()[1].pixel(637, 419) & 0xFFFFFF, colour::red);
  // Handed over in full, as the canvas holds it, not in the saved screens' compact form.
  EXPECT_EQ(platform.clipboardPictures()[1].format(), QImage::Format_RGB32);
}

TEST_F(PrintFrame, ClipboardFailuresAreReported) {
  screenModule = Module::future;
  platform.setClipboardAvailable(false);
  platform.queueAnswer(2);
  printOrCopy(*s, test::printSourceOf(screenModule));
  // The clipboard is made available again so that the second failure can only come from the low
  // memory.
  platform.setClipboardAvailable(true);
  platform.setFreeMemory(1000);
  platform.queueAnswer(2);
  printOrCopy(*s, test::printSourceOf(screenModule));
  EXPECT_TRUE(platform.clipboardPictures().empty());
  // Each call raises its question and then its error, so the questions are alerts 0 and 2 and the
  // errors 1 and 3.
  ASSERT_EQ(platform.alerts().size(), 4u);
  EXPECT_EQ(platform.alerts()[1].message, "Clipboard cannot be opened !");
  EXPECT_EQ(platform.alerts()[3].message, "Insufficient memory for this program !");
  EXPECT_EQ(platform.alerts()[3].buttons, "    OK    ");
}

TEST_F(PrintFrame, JobNamesAndFont) {
  struct Case {
    Module module;
    int slot;
    const char* name;
    const char* job;
  };
  const Case cases[] = {
      {Module::warrant, 0, "", "Option 1"},      {Module::future, 2, "", "Future 3"},
      {Module::bond, 1, "", "Bond 2"},           {Module::warrant, 1, "SIEMENS", "SIEMENS"},
      {Module::bond, 2, "a/../b C", "C"},
      // The combination after a bond: its own page's title, not the bond's name.
      {Module::combination, 0, "", "Final-Combination"},
  };
  for (const Case& c : cases) {
    screenModule = c.module;
    // All three current slots get the same index, and the module alone decides which one counts.
    // Slots count from 0 but job names from 1, so an unnamed future in slot 2 prints as "Future
    // 3".
    s->currentOptionSlot = s->currentFutureSlot = s->currentBondSlot =
        static_cast<std::uint8_t>(c.slot);
    if (c.module == Module::warrant) s->optionSlots[c.slot].securityName = c.name;
    if (c.module == Module::future) s->futureSlots[c.slot].securityName = c.name;
    if (c.module == Module::bond) s->bondSlots[c.slot].securityName = c.name;
    platform.queueAnswer(3);
    platform.queuePrint("");
    printOrCopy(*s, test::printSourceOf(screenModule));
    // Stops the test before back() is called on an empty list, which would be undefined behaviour.
    ASSERT_FALSE(platform.printedPages().empty());
    EXPECT_EQ(platform.printedPages().back().jobName, c.job) << static_cast<int>(c.module) << " " << c.slot;
  }
  EXPECT_EQ(s->bondSlots[2].securityName, "a/../b C") << "the stored name stays as it was";
  // The module is still the combination from the last case, so only the valuation changes, and
  // with it the title.
  s->finalOrActual = Valuation::actual;
  platform.queueAnswer(3);
  platform.queuePrint("");
  printOrCopy(*s, test::printSourceOf(screenModule));
  EXPECT_EQ(platform.printedPages().back().jobName, "Actual-Combination");

  // The font: the dialog's choice in points, converted at 300 dots an inch; a cancelled
  // font dialog keeps the previous choice.
  platform.queueAnswer(3);
  platform.queuePrint("");
  platform.queuePrinterFont(PrinterFont{"Liberation Mono", 12, 400, false});
  printOrCopy(*s, test::printSourceOf(screenModule));
  // 12 points give 3600 / 72 = 50 dots, with no remainder lost in the integer division.
  EXPECT_EQ(platform.printedPages().back().fontHeightDots, 12 * 300 / 72);
  // No font is queued for this print, so the face and the 50 dots checked below must be left from
  // the one before.
  platform.queueAnswer(3);
  platform.queuePrint("");
  printOrCopy(*s, test::printSourceOf(screenModule));
  EXPECT_EQ(platform.printedPages().back().font.face, "Liberation Mono");
  EXPECT_EQ(platform.printedPages().back().fontHeightDots, 50);
}

TEST_F(PrintFrame, PrinterThatCannotStart) {
  screenModule = Module::warrant;
  // Set before the call, because the start is only reached once the question and the print dialog
  // have been answered. The error therefore follows the question as alert 1, and no page is
  // recorded.
  platform.failNextPrintStart();
  platform.queueAnswer(3);
  platform.queuePrint("");
  printOrCopy(*s, test::printSourceOf(screenModule));
  EXPECT_TRUE(platform.printedPages().empty());
  ASSERT_EQ(platform.alerts().size(), 2u);
  EXPECT_EQ(platform.alerts()[1].message, "Printer cannot be started !");
}

}  // namespace
}  // namespace qv
