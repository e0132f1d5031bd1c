// The whole factor by which the program enlarges its window on a screen with small pixels.
#pragma once

namespace qv {

// devicePixelRatio: the screen's scaling by Qt (whole numbers; 1 when Qt does not scale).
// physicalDpi: the screen's dots per inch from its reported size (0 or absurd if unknown).
// availableWidth, availableHeight: the screen's free area in Qt's pixels.
// Returns 1 on a screen Qt already scales (ratio 1.5 or more) or whose dpi is unknown
// (outside 50..600); otherwise one factor per 96 dpi, counted from 2 % below (a size in
// whole millimetres makes the dpi come out a shade low), and cut to what still leaves
// room for a 640 x 480 window per factor. Never below 1.
int windowScaleFactor(double devicePixelRatio, double physicalDpi, int availableWidth,
                      int availableHeight);

}  // namespace qv
