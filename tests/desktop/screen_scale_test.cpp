// The real window on a real X screen (run by under_xvfb.sh): the canvas comes out at the
// expected whole factor, and the X server's own copy of the window shows every canvas
// pixel as a plain square of that many screen pixels.
// QV_EXPECT_FACTOR: the program's own factor; QV_EXPECT_RATIO: Qt's device pixel ratio.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "platform/canvas.h"
#include "platform/qt_application.h"
#include "platform/qt_platform.h"

namespace qv {
namespace {

int expected(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : 0;
}

// Screen pixels of the window that differ from their canvas pixel; the first in *first.
int strayPixels(const QImage& shot, QPoint origin, const QImage& canvas, int k, QString* first) {
  int stray = 0;
  for (int y = 0; y < 400 * k; ++y)
    for (int x = 0; x < Canvas::width * k; ++x) {
      const QRgb seen = shot.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF;
      const QRgb drawn = canvas.pixel(x / k, y / k) & 0xFFFFFF;
      if (seen != drawn && stray++ == 0)
        *first = QStringLiteral("(%1, %2): %3 instead of %4")
                     .arg(x)
                     .arg(y)
                     .arg(seen, 6, 16, QLatin1Char('0'))
                     .arg(drawn, 6, 16, QLatin1Char('0'));
    }
  return stray;
}

TEST(ScreenScale, WholeFactorWithPlainCopiesOfTheCanvasPixels) {
  const int factor = expected("QV_EXPECT_FACTOR");
  const int ratio = expected("QV_EXPECT_RATIO");
  ASSERT_GT(factor, 0) << "set QV_EXPECT_FACTOR and QV_EXPECT_RATIO";
  ASSERT_GT(ratio, 0);
  const int k = factor * ratio;  // screen pixels per canvas pixel

  QtPlatform p;
  // Single-pixel checks of dark red and yellow, with solid boxes on them: any smoothing
  // or a shift by part of a pixel mixes the two colours or moves an edge.
  Canvas& c = p.canvas();
  c.setPen(colour::darkRed);
  c.setPaper(colour::yellow);
  c.setFillStyle(FillStyle::checker);
  c.filledBox(0, 0, Canvas::width - 1, 399);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::blue);
  c.filledBox(101, 51, 300, 150);
  c.setPen(colour::darkGreen);
  c.filledBox(400, 201, 636, 398);

  p.openWindow("Quorvane");
  const auto exposed = [&] {
    return p.window().windowHandle() && p.window().windowHandle()->isExposed();
  };
  // Generous deadlines: on a loaded machine (ctest -j) the server may answer slowly.
  QDeadlineTimer shown(60'000);
  while (!exposed() && !shown.hasExpired()) p.pause(1);
  ASSERT_TRUE(exposed()) << "the window was not shown within a minute";

  EXPECT_EQ(p.scaleFactor(), factor);
  EXPECT_EQ(p.window().devicePixelRatio(), ratio);
  EXPECT_EQ(p.window().size(), QSize(Canvas::width * factor, 400 * factor));

  // The screenshot comes from the X server; the window may take a moment to be painted.
  QScreen* screen = p.window().screen();
  ASSERT_NE(screen, nullptr);
  const QPoint origin =
      (p.window().mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft()) * ratio;
  int stray = -1;
  QString first;
  QDeadlineTimer painted(60'000);
  while (stray != 0 && !painted.hasExpired()) {
    p.pause(1);
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shot.width(), origin.x() + Canvas::width * k);
    ASSERT_GE(shot.height(), origin.y() + 400 * k);
    stray = strayPixels(shot, origin, c.image(), k, &first);
  }
  EXPECT_EQ(stray, 0) << "after a minute, first stray pixel at " << first.toStdString();
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  const auto app = qv::openApplication(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
