// A screen's fixed layout as constant tables: panels, labels from the catalogue, field
// frames and black result boxes. The three analysis screens describe their layout with
// these and draw it with the functions below.
#pragma once

#include <span>

#include "app/state.h"

namespace qv {

struct Panel {
  Rect box;
  Rgb fill;
  int frames;  // 0 or 2 black frames: the box and one shifted a pixel in
  Rect frame;  // the second frame
};

// The panels of the warrant, bond and future screens: the grey title bar, the black
// results bar, the input panel on the left and the what-if panel at the lower right.
inline constexpr Panel titleBarPanel{{1, 1, 636, 19}, colour::lightGrey, 0, {}};
inline constexpr Panel resultsBarPanel{{0, 20, 637, 38}, colour::black, 0, {}};
inline constexpr Panel inputPanel{{0, 59, 329, 399}, colour::white, 2, {0, 60, 330, 399}};
inline constexpr Panel whatIfPanel{{410, 254, 637, 399}, colour::white, 2, {411, 255, 637, 399}};

struct Label {
  int x, y;
  TextId text;
};

// Filled panels with their frames, in table order.
void drawPanels(Canvas& c, std::span<const Panel> panels);
// Catalogue texts in dark red, in `font`, on white, or on light grey in the title bar
// (y below 20). The canvas keeps the caller's style.
void drawLabels(Canvas& c, const Catalogue& texts, std::span<const Label> labels, FontId font);
// Black outlines.
void drawFrames(Canvas& c, std::span<const Rect> boxes);
// Black filled boxes.
void drawBlackBoxes(Canvas& c, std::span<const Rect> boxes);

// The "Compute:" pair of tabs: the chosen one filled black with its caption in yellow,
// the other filled white with its caption in black.
struct ComputeTab {
  Rect face;  // the filled inside
  int captionX, captionY;
  General caption;
};
void drawComputeTabs(Canvas& c, const Catalogue& texts, const ComputeTab& first, const ComputeTab& second,
                     bool firstChosen);

// The what-if shortening box (weeks or months): white with a black figure, turned black
// with a white figure while the shortening exceeds the remaining life.
void drawShorteningBox(Canvas& c, const Rect& face, int textX, int textY, int units, bool exceeds);

// The units under the expense fields (per cent, fixed, minimum at x 80, 160, 240) at
// y 354 in font10: each part centred under its field, or set a little right of a wider
// part before it, so they stay in the input box in every language.
void drawExpenseUnits(Canvas& c, const Catalogue& texts);

}  // namespace qv
