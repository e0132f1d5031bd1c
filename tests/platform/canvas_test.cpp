// Pixel rules of the canvas: lines without their end point, boxes with both corners,
// fill styles, pen widths, clipping, opaque text cells, the visible-text list and saved
// images, and coordinates far beyond the raster.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

// Every pixel that is not white.
Pixels inked(const Canvas& c) {
  // Walks the raster, x 0..637 and y 0..419, so ink that should not be there is found as well as
  // ink that should. White counts as no ink: white paper or a white fill leaves no trace here,
  // which is why several text tests set yellow paper.
  Pixels out;
  for (int y = 0; y < Canvas::fullHeight; ++y) {
    for (int x = 0; x < Canvas::width; ++x) {
      if (c.pixel(x, y) != colour::white) out.insert({x, y});
    }
  }
  return out;
}

// Both corners belong to the set: rect(10, 10, 14, 10) is five pixels. Corners in the wrong order
// give an empty set instead of being swapped.
Pixels rect(int x1, int y1, int x2, int y2) {
  Pixels out;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) out.insert({x, y});
  }
  return out;
}

// Works on its own copy of a; pixels of b that a does not hold are ignored.
Pixels minus(Pixels a, const Pixels& b) {
  for (const Pixel& p : b) a.erase(p);
  return a;
}

// Keeps the order of the list, so comparing the result also checks which text came last. Each
// entry ends in a blank, hence the trailing blank in the expected strings.
std::string describe(const std::vector<VisibleText>& texts) {
  std::string s;
  for (const VisibleText& t : texts) s += std::to_string(t.x) + "," + std::to_string(t.y) + ":" + t.text + " ";
  return s;
}

// googletest builds a new fixture for each test, so canvas starts blank every time. Tests that try
// several cases make a further Canvas for each one, which keeps the ink and style of one case out
// of the next.
class CanvasTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so missing fonts show up as one clear
  // error and not as wrong pixels.
  void SetUp() override { ASSERT_TRUE(canvas.loadFonts(QUORVANE_FONT_DIR)); }
  Canvas canvas;
};

TEST_F(CanvasTest, StartsWhiteWithNothingVisible) {
  // The last column is therefore 637 and the last row 419, the limits used for whole-raster calls
  // below.
  EXPECT_EQ(canvas.image().size(), QSize(638, 420));
  EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
  EXPECT_TRUE(inked(canvas).empty());
  EXPECT_TRUE(canvas.visibleTexts().empty());
}

// --- lines ---------------------------------------------------------------------

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  Pixels expected;
};

TEST_F(CanvasTest, LineLeavesOutItsEndPoint) {
  // Direction matters: "left" inks 11..15 and "right" 10..14. In "shallow" the minor axis moves at
  // a tie, so (0,0) is followed by (1,1) and not by (1,0).
  const std::vector<LineCase> cases = {
      {"right", 10, 10, 15, 10, rect(10, 10, 14, 10)},
      {"left", 15, 10, 10, 10, rect(11, 10, 15, 10)},
      {"down", 7, 3, 7, 8, rect(7, 3, 7, 7)},
      {"up", 7, 8, 7, 3, rect(7, 4, 7, 8)},
      {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", 4, 0, 0, 4, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
      {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"steep", 20, 20, 19, 24, {{20, 20}, {20, 21}, {19, 22}, {19, 23}}},
      {"one step", 3, 3, 4, 3, {{3, 3}}},
      {"zero length", 9, 9, 9, 9, {}},
  };
  for (const LineCase& c : cases) {
    Canvas fresh;
    fresh.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(inked(fresh), c.expected) << c.name;
  }
}

// The textbook Bresenham loop, stepping pixel by pixel from the start.
Pixels referenceLine(int x0, int y0, int x1, int y1) {
  // err holds the distance from the ideal line, scaled to whole numbers. For (0,0)-(4,2), dx is 4,
  // dy is -2 and err starts at 2; the first e2 is 4, which passes both tests, so the line goes
  // straight to (1,1). There err is 4, e2 is 8, and only x moves, to (2,1).
  Pixels out;
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // The loop stops on arriving at the end point, before it is stored, so the end is left out and a
  // line of zero length is empty.
  while (x0 != x1 || y0 != y1) {
    // Steps off the raster still advance err but are not stored, because inked() can only report
    // pixels on the raster.
    if (x0 >= 0 && y0 >= 0 && x0 < Canvas::width && y0 < Canvas::fullHeight) out.insert({x0, y0});
    // Taken once before both tests: the first branch changes err, and the second must still decide
    // on the old value.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  return out;
}

// Lines that start or end far off the raster are entered part-way; they must land on
// exactly the pixels that stepping from the start would give.
TEST_F(CanvasTest, LineEnteringFromFarAwayMatchesSteppedLine) {
  // A fixed seed makes a failing line come back on the next run with the same C library.
  std::srand(12345);
  // Gives -span..span with both ends included: for 3000, the remainder 0..6000 less 3000.
  auto coord = [](int span) { return std::rand() % (2 * span + 1) - span; };
  for (int i = 0; i < 400; ++i) {
    // Separate declarations fix the order in which the random numbers are used. As arguments of
    // one call they could be evaluated in any order, and the same seed could give other lines.
    const int x1 = coord(3000), y1 = coord(3000), x2 = coord(3000), y2 = coord(3000);
    Canvas fresh;
    fresh.line(x1, y1, x2, y2);
    ASSERT_EQ(inked(fresh), referenceLine(x1, y1, x2, y2))
        << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
  }
}

TEST_F(CanvasTest, PenWidthStampsSquareOnEveryPixel) {
  // A horizontal line (20,30)-(30,30) is x 20..29; width w spreads it by -(w/2)..w-1-w/2.
  const struct {
    int width;
    Pixels expected;
  } cases[] = {
      {1, rect(20, 30, 29, 30)},
      {2, rect(19, 29, 29, 30)},
      {3, rect(19, 29, 30, 31)},
      {5, rect(18, 28, 31, 32)},
  };
  for (const auto& c : cases) {
    Canvas fresh;
    fresh.setPenWidth(c.width);
    fresh.line(20, 30, 30, 30);
    EXPECT_EQ(inked(fresh), c.expected) << "width " << c.width;
  }
  // The line covers y 10..13 at x 50. Width 2 adds one pixel to the left and one above, since the
  // even width spreads by -1..0 on both axes.
  Canvas vertical;
  vertical.setPenWidth(2);
  vertical.line(50, 10, 50, 14);
  EXPECT_EQ(inked(vertical), rect(49, 9, 50, 13));
}

// --- boxes ---------------------------------------------------------------------

TEST_F(CanvasTest, OutlineBoxIncludesBothCornersInEitherOrder) {
  const Pixels ring = minus(rect(10, 20, 15, 24), rect(11, 21, 14, 23));
  canvas.outlineBox(10, 20, 15, 24);
  EXPECT_EQ(inked(canvas), ring);
  Canvas reversed;
  reversed.outlineBox(15, 24, 10, 20);
  EXPECT_EQ(inked(reversed), ring);
  // Unlike line(), which draws nothing between equal points, a box with equal corners is one
  // pixel.
  Canvas single;
  single.outlineBox(5, 5, 5, 5);
  EXPECT_EQ(inked(single), rect(5, 5, 5, 5));
}

TEST_F(CanvasTest, WideOutlineIsCentredWithCornersCovered) {
  canvas.setPenWidth(2);
  canvas.outlineBox(10, 10, 20, 20);
  // Each side spreads by -1..0: the left one covers 9..10 and the right one 19..20, leaving the
  // hole 11..18. With width 3 below they cover 9..11 and 19..21, and the hole is 12..18.
  EXPECT_EQ(inked(canvas), minus(rect(9, 9, 20, 20), rect(11, 11, 18, 18)));
  Canvas wide;
  wide.setPenWidth(3);
  wide.outlineBox(10, 10, 20, 20);
  EXPECT_EQ(inked(wide), minus(rect(9, 9, 21, 21), rect(12, 12, 18, 18)));
}

TEST_F(CanvasTest, FillStylesAndCheckerParityFollowTheRaster) {
  // The box starts on an odd x + y, so a pattern aligned to the box would be inverted.
  const int x1 = 5, y1 = 8, x2 = 14, y2 = 17;
  const struct {
    FillStyle style;
    // Expected colours inside the border for pixels whose x + y is even or odd.
    Rgb even, odd;
  } cases[] = {
      {FillStyle::solid, colour::red, colour::red},
      {FillStyle::checker, colour::red, colour::yellow},
      {FillStyle::white, colour::white, colour::white},
  };
  for (const auto& c : cases) {
    Canvas fresh;
    fresh.setPen(colour::red);
    fresh.setPaper(colour::yellow);
    fresh.setFillStyle(c.style);
    // The corners are passed in reverse, so this also checks that a filled box accepts either
    // order.
    fresh.filledBox(x2, y2, x1, y1);
    // One pixel more on each side catches a fill that runs over its edge.
    for (int y = y1 - 1; y <= y2 + 1; ++y) {
      for (int x = x1 - 1; x <= x2 + 1; ++x) {
        const bool outside = x < x1 || x > x2 || y < y1 || y > y2;
        const bool border = x == x1 || x == x2 || y == y1 || y == y2;
        // Outside has to be tested first: (5, 7) has x == x1 and would otherwise count as border.
        // The border takes the pen colour in each style, even the white one.
        const Rgb want = outside ? colour::white : border ? colour::red : ((x + y) % 2 == 0 ? c.even : c.odd);
        ASSERT_EQ(fresh.pixel(x, y), want) << "style " << int(c.style) << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(CanvasTest, BackdropCheckerboardStartsWithPenAtOrigin) {
  canvas.setPen(colour::lightGrey);
  canvas.setPaper(colour::white);
  canvas.setFillStyle(FillStyle::checker);
  // This fill draws its own grey outline too, and the black outline that follows covers it only
  // down to row 399.
  canvas.filledBox(0, 0, 637, 419);
  canvas.setPen(colour::black);
  canvas.outlineBox(0, 0, 637, 399);
  EXPECT_EQ(canvas.pixel(0, 0), colour::black);
  EXPECT_EQ(canvas.pixel(1, 1), colour::lightGrey);
  EXPECT_EQ(canvas.pixel(2, 1), colour::white);
  EXPECT_EQ(canvas.pixel(636, 398), colour::lightGrey);
  EXPECT_EQ(canvas.pixel(635, 400), colour::white);  // below the black outline
  EXPECT_EQ(canvas.pixel(636, 400), colour::lightGrey);
  // 637 + 400 is odd, so the pattern alone would give white here; the grey comes from the outline.
  EXPECT_EQ(canvas.pixel(637, 400), colour::lightGrey);  // the fill's own outline
}

// --- clipping ------------------------------------------------------------------

TEST_F(CanvasTest, ClipIsInclusiveOfBothEdgesAndClipOffRestoresAll) {
  canvas.clip(Rect{10, 20, 15, 23});
  canvas.filledBox(0, 0, 637, 419);
  canvas.setPenWidth(5);
  // Width 5 reaches rows 98..102, all below the clip, so the expected ink is the filled box alone.
  canvas.line(0, 100, 600, 100);
  EXPECT_EQ(inked(canvas), rect(10, 20, 15, 23));

  canvas.clipOff();
  canvas.setPenWidth(1);
  canvas.line(0, 100, 600, 100);
  EXPECT_EQ(canvas.pixel(0, 100), colour::black);
  // 599 is the last inked column, as the line leaves out 600.
  EXPECT_EQ(canvas.pixel(599, 100), colour::black);
}

TEST_F(CanvasTest, ClipOfAnEmptyRectOrBesideTheRasterDrawsNothing) {
  // In the first two, right is one less than left or bottom one less than top: a clip is then
  // empty, not swapped like the corners of a box. The last two lie wholly beside the raster. The
  // first entry names its type so that the others can be plain braces.
  for (const auto& c : {std::vector<int>{10, 10, 9, 15}, {10, 10, 15, 9}, {700, 0, 710, 10}, {-50, -50, -40, -40}}) {
    Canvas fresh;
    fresh.clip(Rect{c[0], c[1], c[2], c[3]});
    fresh.filledBox(0, 0, 637, 419);
    fresh.line(0, 0, 637, 419);
    fresh.text(10, 10, "Clip");
    EXPECT_TRUE(inked(fresh).empty()) << c[0] << "," << c[1] << "," << c[2] << "," << c[3];
    // A text of which nothing shows is not listed either.
    EXPECT_TRUE(fresh.visibleTexts().empty());
  }
}

// --- text ----------------------------------------------------------------------

TEST_F(CanvasTest, TextCellIsOpaquePaperWithGlyphsInPen) {
  canvas.setFont(FontId::font13);
  canvas.setPen(colour::blue);
  canvas.setPaper(colour::yellow);
  const std::string s = "Prämie 0.78";
  // Measured after setFont, since the cell size depends on the current font.
  const int w = canvas.textWidth(s);
  const int h = canvas.textHeight();
  canvas.text(20, 30, s);
  int pen = 0, paper = 0;
  // With yellow paper the whole cell counts as ink, so this loop proves that nothing was drawn
  // beyond it, while the next one proves that the cell has no gaps and no blended colours.
  for (const Pixel& p : inked(canvas)) {
    ASSERT_TRUE(p.first >= 20 && p.first < 20 + w && p.second >= 30 && p.second < 30 + h)
        << "ink outside the cell at " << p.first << "," << p.second;
  }
  for (int y = 30; y < 30 + h; ++y) {
    for (int x = 20; x < 20 + w; ++x) {
      const Rgb c = canvas.pixel(x, y);
      ASSERT_TRUE(c == colour::blue || c == colour::yellow) << std::hex << c;
      (c == colour::blue ? pen : paper)++;
    }
  }
  EXPECT_GT(pen, 20);
  EXPECT_GT(paper, pen);
  // The cell reaches its last column and row exactly.
  EXPECT_NE(canvas.pixel(20 + w - 1, 30 + h - 1), colour::white);
  EXPECT_EQ(canvas.pixel(20 + w, 30), colour::white);
  EXPECT_EQ(canvas.pixel(20, 30 + h), colour::white);
}

// The accent of a capital in the small fonts stands a pixel above the cell; it is drawn.
TEST_F(CanvasTest, AccentAboveTheCellIsNotCutOff) {
  canvas.setFont(FontId::font11);
  // "Été" in UTF-8, written as bytes so that no editor can encode it twice.
  const std::string ete = "\xC3\x89t\xC3\xA9";
  const std::string capitalE = "\xC3\x89";
  canvas.text(20, 30, ete);
  bool above = false;
  // Row 29 is just above the cell. Only the columns of the first character are searched, so ink
  // from the letters after it cannot pass for the accent.
  for (int x = 20; x < 20 + canvas.textWidth(capitalE); ++x) above = above || canvas.pixel(x, 29) == colour::black;
  EXPECT_TRUE(above) << "no ink above the cell over the capital";
}

TEST_F(CanvasTest, TextWidthIsTheSumOfItsCharacters) {
  // Number columns are laid out by counting digits and blanks.
  for (FontId f : {FontId::font20, FontId::font13, FontId::font11, FontId::font10}) {
    canvas.setFont(f);
    const int digit = canvas.textWidth("0");
    EXPECT_EQ(canvas.textWidth("1234567890"), 10 * digit) << int(f);
    EXPECT_EQ(canvas.textWidth("  12.5"), 2 * canvas.textWidth(" ") + canvas.textWidth("12.5")) << int(f);
    // "AV" is a classic kerning pair; with kerning it would be narrower than its two letters.
    EXPECT_EQ(canvas.textWidth("AV"), canvas.textWidth("A") + canvas.textWidth("V")) << int(f);
  }
  canvas.setFont(FontId::font13);
  EXPECT_EQ(canvas.textHeight(), 16);
  EXPECT_EQ(canvas.textWidth("0"), 8);
  // Two blanks are as wide as one digit, so two blanks can stand in for a missing leading digit
  // without moving the rest of the number.
  EXPECT_EQ(canvas.textWidth(" "), 4);
}

TEST_F(CanvasTest, FontsAreDistinctAndTheLargeOnesLarger) {
  // Starts at the largest int so that the first font passes; after that each font must be strictly
  // lower than the one before, which ties the test to the order of the list.
  int previousHeight = INT_MAX;
  for (FontId f : {FontId::font20, FontId::font13, FontId::font11, FontId::font10}) {
    canvas.setFont(f);
    std::printf("font %d: height %d digit %d blank %d\n", int(f), canvas.textHeight(), canvas.textWidth("0"),
                canvas.textWidth(" "));
    EXPECT_LT(canvas.textHeight(), previousHeight);
    previousHeight = canvas.textHeight();
  }
}

TEST_F(CanvasTest, MissingFontFilesAreReported) {
  Canvas other;
  EXPECT_FALSE(other.loadFonts("/nonexistent-font-dir"));
}

TEST_F(CanvasTest, TextIsClippedToTheClipRectangle) {
  canvas.setPaper(colour::yellow);
  // The text's corner at x 20 is left of this clip, so only a middle strip of its cell can show.
  canvas.clip(Rect{25, 0, 28, 419});
  canvas.text(20, 30, "WWWW");
  EXPECT_EQ(minus(inked(canvas), rect(25, 30, 28, 30 + canvas.textHeight() - 1)), Pixels{});
  // The check above would also hold if nothing had been drawn; this one shows that the strip was.
  EXPECT_EQ(canvas.pixel(25, 30), colour::yellow);
  ASSERT_EQ(canvas.visibleTexts().size(), 1u);  // part of it shows
}

// --- visible texts -------------------------------------------------------------

TEST_F(CanvasTest, TextReplacesTheTextAtTheSameCorner) {
  canvas.text(10, 10, "A");
  canvas.text(50, 10, "B");
  canvas.text(10, 10, "C");
  canvas.text(10, 11, "D");
  canvas.text(10, 10, "");  // draws and records nothing
  // Replacing drops the old entry and adds the new one at the end, so C comes after B. D starts
  // one row lower and is a text of its own, although the cells overlap.
  EXPECT_EQ(describe(canvas.visibleTexts()), "50,10:B 10,10:C 10,11:D ");
  EXPECT_EQ(canvas.pixel(10, 11 + canvas.textHeight()), colour::white);
}

TEST_F(CanvasTest, FilledBoxOverTheCornerHidesTheText) {
  canvas.text(100, 100, "corner");
  canvas.text(200, 100, "middle");
  canvas.text(300, 100, "outlined");
  canvas.text(400, 100, "clipped");
  canvas.filledBox(90, 90, 100, 100);    // covers the corner exactly
  canvas.filledBox(205, 100, 220, 110);  // over the text, not its corner
  canvas.outlineBox(290, 90, 310, 110);  // an outline is no cover
  canvas.line(300, 100, 310, 100);
  // Starts one column right of the corner at x 400. What counts is the part of the box that is
  // really painted, so the entry stays.
  canvas.clip(Rect{401, 0, 501, 419});
  canvas.filledBox(390, 90, 450, 120);  // its part over the corner is clipped away
  canvas.clipOff();
  EXPECT_EQ(describe(canvas.visibleTexts()), "200,100:middle 300,100:outlined 400,100:clipped ");
}

TEST_F(CanvasTest, SavedImageCarriesItsTextsAndRestoresThem) {
  canvas.setPaper(colour::yellow);
  canvas.text(100, 100, "inside");
  canvas.text(300, 300, "outside");
  // The corners may come in either order; both are included, so 90..150 gives 61 pixels a side.
  const SavedImage saved = canvas.saveImage(150, 150, 90, 90);
  EXPECT_EQ(saved.x, 90);
  EXPECT_EQ(saved.y, 90);
  EXPECT_EQ(saved.pixels.size(), QSize(61, 61));
  // Saved texts are relative to the image's corner: 100 - 90 = 10. That lets the second restore,
  // at (400, 50), list the text at (410, 60).
  EXPECT_EQ(describe(saved.texts), "10,10:inside ");

  canvas.setFillStyle(FillStyle::white);
  // Even a white fill is a cover: it takes both texts off the list, so what is listed later comes
  // from the restore or the new calls.
  canvas.filledBox(0, 0, 637, 419);
  EXPECT_TRUE(canvas.visibleTexts().empty());
  canvas.text(95, 95, "underneath");  // corner inside the restored area: gives way
  canvas.text(89, 89, "beside");      // just outside: stays
  canvas.restoreImage(saved.x, saved.y, saved);
  EXPECT_EQ(describe(canvas.visibleTexts()), "89,89:beside 100,100:inside ");
  EXPECT_EQ(canvas.pixel(100, 100), colour::yellow);

  canvas.restoreImage(400, 50, saved);
  EXPECT_EQ(describe(canvas.visibleTexts()), "89,89:beside 100,100:inside 410,60:inside ");
  EXPECT_EQ(canvas.pixel(410, 60), colour::yellow);
}

TEST_F(CanvasTest, WholeScreenSaveAndRestoreIsExact) {
  canvas.setPen(colour::blue);
  canvas.setFillStyle(FillStyle::checker);
  canvas.filledBox(0, 0, 637, 419);
  canvas.setPen(colour::red);
  canvas.setPenWidth(3);
  canvas.line(0, 0, 637, 399);
  canvas.text(10, 10, "Quorvane");
  // copy() makes an image with pixels of its own, which later drawing cannot change.
  const QImage before = canvas.image().copy();
  const SavedImage saved = canvas.saveImage(0, 0, 637, 399);
  canvas.setFillStyle(FillStyle::solid);
  canvas.filledBox(0, 0, 637, 419);
  canvas.restoreImage(0, 0, saved);
  // The rows below 399 were not saved and keep the solid fill.
  EXPECT_EQ(canvas.image().copy(0, 0, 638, 400), before.copy(0, 0, 638, 400));
  // Row 405 shows which drawing is on top: the checkerboard had blue at (5, 405), where x + y is
  // even, and the solid fill made it red.
  EXPECT_EQ(canvas.pixel(5, 405), colour::red);
  EXPECT_EQ(describe(canvas.visibleTexts()), "10,10:Quorvane ");
}

// Saved pixels are kept as indexes into their colours while there are at most 256 of
// them, and whole beyond that; either way every pixel comes back as it was, the colour
// table's last index and a clip cutting the rows included.
TEST_F(CanvasTest, SavedPixelsComeBackExactForAnyNumberOfColours) {
  struct Case {
    int colours;
    QImage::Format kept;
  };
  // 256 and 257 sit on either side of the limit, as an 8-bit index tells 256 colours apart.
  for (const Case c : {Case{2, QImage::Format_Indexed8}, Case{256, QImage::Format_Indexed8},
                       Case{257, QImage::Format_RGB32}, Case{5000, QImage::Format_RGB32}}) {
    // Hides the fixture's canvas, so each number of colours starts on a blank raster.
    Canvas canvas;
    // A blue and white checkerboard, and the other colours in short upright lines, 100 to
    // a row.
    canvas.setFillStyle(FillStyle::checker);
    canvas.setPen(colour::blue);
    canvas.filledBox(0, 0, 637, 419);
    // Blue and white are the first two colours. For 257, k runs 0..254 and adds the other 255.
    for (int k = 0; k < c.colours - 2; ++k) {
      canvas.setPen(0x200000u + static_cast<Rgb>(k));
      // Each line inks two pixels, as its end is left out, and the next row of lines starts three
      // further down. k = 254 gives x 64 and rows 26 and 27.
      canvas.line(10 + k % 100, 20 + k / 100 * 3, 10 + k % 100, 22 + k / 100 * 3);
    }
    const QImage before = canvas.image().copy();
    const SavedImage saved = canvas.saveImage(0, 0, 637, 419);
    EXPECT_EQ(saved.pixels.format(), c.kept) << c.colours;

    canvas.setPen(colour::black);
    canvas.setFillStyle(FillStyle::solid);
    canvas.filledBox(0, 0, 637, 419);
    // Covers 596 x 380 pixels. Row 21 is the second row of the first coloured lines, so the clip
    // cuts through them.
    canvas.clip(Rect{5, 21, 600, 400});
    canvas.restoreImage(0, 0, saved);
    canvas.clipOff();
    EXPECT_EQ(canvas.image().copy(5, 21, 596, 380), before.copy(5, 21, 596, 380)) << c.colours;
    // The pixels just left of and just above the clip must still be black from the fill.
    EXPECT_EQ(canvas.pixel(4, 21), colour::black) << c.colours;
    EXPECT_EQ(canvas.pixel(5, 20), colour::black) << c.colours;
    canvas.restoreImage(0, 0, saved);
    EXPECT_EQ(canvas.image(), before) << c.colours;
  }
}

TEST_F(CanvasTest, SaveIsCutToTheRasterAndRestoreToTheClip) {
  canvas.filledBox(0, 0, 9, 9);
  // The part off the raster is dropped and x and y report the cut corner, 0 and not -10, so
  // restoring at saved.x, saved.y puts the pixels back where they were.
  const SavedImage corner = canvas.saveImage(-10, -10, 4, 4);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);
  EXPECT_EQ(corner.pixels.size(), QSize(5, 5));
  // With nothing on the raster to save, the image is null.
  EXPECT_TRUE(canvas.saveImage(700, 0, 800, 10).pixels.isNull());

  Canvas target;
  // Columns 635..637 and rows 418..419 are left for the 5 x 5 image.
  target.restoreImage(635, 418, corner);  // only 3 x 2 of it fits
  EXPECT_EQ(inked(target), rect(635, 418, 637, 419));
  Canvas clipped;
  clipped.clip(Rect{2, 2, 3, 3});
  clipped.restoreImage(0, 0, corner);
  EXPECT_EQ(inked(clipped), rect(2, 2, 3, 3));
}

// --- style saver -----------------------------------------------------------------

TEST_F(CanvasTest, StyleSaverPutsBackWhatTheScopeChanged) {
  canvas.setPen(colour::blue);
  canvas.setPaper(colour::yellow);
  canvas.setFont(FontId::font10);
  canvas.setFillStyle(FillStyle::checker);
  canvas.setPenWidth(3);
  {
    // The saver needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before the changes it is to undo.
    const CanvasStyleSaver saved(canvas);
    canvas.setPen(colour::red);
    canvas.setPaper(colour::black);
    canvas.setFont(FontId::font20);
    canvas.setFillStyle(FillStyle::white);
    canvas.setPenWidth(1);
  }
  EXPECT_EQ(canvas.pen(), colour::blue);
  EXPECT_EQ(canvas.paper(), colour::yellow);
  EXPECT_EQ(canvas.font(), FontId::font10);
  EXPECT_EQ(canvas.fillStyle(), FillStyle::checker);
  EXPECT_EQ(canvas.penWidth(), 3);
}

// The clip in force when the saver was made comes back, whether the scope set another,
// turned it off or set one where there was none; the pixels a line inks afterwards show it.
TEST_F(CanvasTest, StyleSaverPutsBackTheClip) {
  const Rect before{10, 5, 20, 30};
  // 0 sets a wider clip inside the scope, 1 turns the clip off.
  for (int inScope = 0; inScope < 2; ++inScope) {
    Canvas fresh;
    fresh.clip(before);
    {
      const CanvasStyleSaver saved(fresh);
      if (inScope == 0) fresh.clip(Rect{0, 0, 637, 419});
      if (inScope == 1) fresh.clipOff();
    }
    EXPECT_TRUE(fresh.clipRect().has_value()) << inScope;
    fresh.line(0, 10, 600, 10);
    EXPECT_EQ(inked(fresh), rect(10, 10, 20, 10)) << inScope;
  }
  Canvas unclipped;
  {
    const CanvasStyleSaver saved(unclipped);
    unclipped.clip(before);
  }
  // Having no clip is a state of its own and comes back as an empty optional, not as a rectangle
  // the size of the raster.
  EXPECT_FALSE(unclipped.clipRect().has_value());
  unclipped.line(0, 10, 600, 10);
  EXPECT_EQ(inked(unclipped), rect(0, 10, 599, 10));
}

// --- robustness ----------------------------------------------------------------

TEST_F(CanvasTest, ExtremeCoordinatesNeverCrash) {
  // The limits of int, where sums and differences overflow most easily, and the values on either
  // side of the raster's edges. Each pair is tried with each pen width, including zero and
  // negative ones.
  const int values[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 200, 637, 638, 419, 420, INT_MAX - 1, INT_MAX};
  const SavedImage screen = canvas.saveImage(0, 0, 637, 419);
  for (int width : {1, 2, 5, 0, -3, INT_MAX}) {
    canvas.setPenWidth(width);
    for (int a : values) {
      for (int b : values) {
        canvas.line(a, b, b, a);
        canvas.line(a, 0, b, 419);
        canvas.outlineBox(a, b, a, b);
        canvas.setFillStyle(FillStyle::checker);
        canvas.filledBox(a, 0, b, 419);
        canvas.text(a, b, "x");
        canvas.restoreImage(a, b, screen);
        (void)canvas.saveImage(a, b, b, a);
        (void)canvas.pixel(a, b);
        // Unless a equals b, one of the two spans is reversed and the clip is empty; the next
        // clip, which runs on to INT_MAX, covers the open case.
        canvas.clip(Rect{a, b, b, a});
        canvas.filledBox(0, 0, 637, 419);
        canvas.clip(Rect{a, b, INT_MAX, INT_MAX});
        canvas.line(a, b, 300, 300);
        // Without this the next round would draw under the last clip and reach less of the drawing
        // code.
        canvas.clipOff();
      }
    }
  }
  // Reading beyond the raster gives 0 and touches no pixel.
  EXPECT_EQ(canvas.pixel(INT_MIN, INT_MAX), 0u);
  EXPECT_EQ(canvas.pixel(638, 0), 0u);
}

TEST_F(CanvasTest, LinesAcrossTheWholeIntRangeHitTheRightPixels) {
  // The length, 2^32 - 1, does not fit in an int.
  canvas.line(INT_MIN, 5, INT_MAX, 5);
  EXPECT_EQ(inked(canvas), rect(0, 5, 637, 5));

  Canvas diagonal;
  diagonal.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  Pixels expected;
  // The raster is lower than it is wide, so the diagonal leaves it at the bottom, after (419,
  // 419).
  for (int i = 0; i < Canvas::fullHeight; ++i) expected.insert({i, i});
  EXPECT_EQ(inked(diagonal), expected);

  Canvas wide;
  wide.setPenWidth(5);
  wide.line(INT_MAX, 200, INT_MIN, 200);
  EXPECT_EQ(inked(wide), rect(0, 198, 637, 202));

  // Slope exactly 1/2 from 2^31 steps away: step i is at floor((i + 1) / 2) on the minor
  // axis, so the raster shows (t, floor((t + 1) / 2)) with the halves rounded away from
  // the start; the same with the axes swapped.
  Canvas shallow;
  // The spans are 2^32 - 2 and 2^31 - 1, exactly two to one; ending at INT_MAX would make the
  // longer one odd and spoil the ratio.
  shallow.line(INT_MIN, -(1 << 30), INT_MAX - 1, (1 << 30) - 1);
  Canvas steep;
  steep.line(-(1 << 30), INT_MIN, (1 << 30) - 1, INT_MAX - 1);
  Pixels shallowExpected, steepExpected;
  // Gives (0,0), (1,1), (2,1), (3,2), the same steps as the small "shallow" line above. The last
  // column is at row 319, so no column is lost at the bottom.
  for (int t = 0; t < Canvas::width; ++t) shallowExpected.insert({t, (t + 1) / 2});
  for (int t = 0; t < Canvas::fullHeight; ++t) steepExpected.insert({(t + 1) / 2, t});
  EXPECT_EQ(inked(shallow), shallowExpected);
  EXPECT_EQ(inked(steep), steepExpected);
}

}  // namespace
}  // namespace qv
