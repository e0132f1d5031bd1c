#include "platform/window_scale.h"

#include <algorithm>

namespace qv {

int windowScaleFactor(double devicePixelRatio, double physicalDpi, int availableWidth,
                      int availableHeight) {
  if (!(devicePixelRatio < 1.5)) return 1;
  if (!(physicalDpi >= 50 && physicalDpi <= 600)) return 1;
  // 2560 pixels on 339 mm are 191.8 dpi: with the 2 % allowance still factor 2.
  const int byDpi = static_cast<int>(physicalDpi * 1.02 / 96.0);
  const int byRoom = std::min(availableWidth / 640, availableHeight / 480);
  return std::max(1, std::min(byDpi, byRoom));
}

}  // namespace qv
