// The wheel and the keyboard through the real window on an X screen (run by
// real_input_check.sh on Xvfb): the whole program runs on the Qt platform while xdotool
// sends the X server real pointer, wheel (buttons 4 and 5) and key events, which reach
// the program through the server, Qt's xcb plugin and the window. The parts of a notch a
// fine wheel sends cannot come from X (its wheel buttons are whole notches), so those
// are Qt wheel events sent to the same native window.
// QV_EXPECT_COMMA=1: the desktop writes decimals with a comma (a German locale).
#include <gtest/gtest.h>

#include <QProcess>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "options/warrant_inputs.h"
#include "support/program_session.h"
#include "support/qt_application.h"

namespace qv {
namespace {

using test::Session;

OptionRecord& warrant(Session& t) { return t.s->optionSlots[t.s->currentOptionSlot]; }

// Runs xdotool with the arguments, "%w" standing for the program's X window. The events
// it sends wait in the X connection until the program reads them at its next wait.
void xdotool(Session& t, QStringList args) {
  const QString window = QString::number(t.p.window().winId());
  for (QString& a : args)
    if (a == "%w") a = window;
  EXPECT_EQ(QProcess::execute("xdotool", args), 0) << "xdotool " << args.join(' ').toStdString();
}

// Points the X pointer at canvas point (x, y) of the window (factor 1 on the test screen).
QStringList pointAt(int x, int y) {
  return {"mousemove", "--sync", "--window", "%w", QString::number(x), QString::number(y)};
}

// A wheel event of `angle` eighths of a degree at canvas point (x, y), as Qt hands a
// touchpad's or fine wheel's part of a notch to the native window.
void sendWheelPart(QtPlatform& p, int x, int y, int angle) {
  QWindow* native = p.window().windowHandle();
  if (!native) return;
  const QPointF at(x + 0.5, y + 0.5);
  QWheelEvent e(at, native->mapToGlobal(at), QPoint(0, angle / 4), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(native, &e);
}

// The warrant screen from the main menu, by a real click on its button; its underlying
// price shows 1000.0.
void openWarrantScreen(Session& t) {
  t.after(200, [&] { xdotool(t, pointAt(135, 267) << "click" << "1"); });
  t.then([&] { return t.shown(97, 130) == "1000.0"; }, [] {}, 300);
}

// The underlying price's field, its zones: step 91-139, tenths 141-164, on rows of its frame.
constexpr int priceY = 137;
constexpr int priceStepX = 120;
constexpr int priceTenthsX = 150;

// Whole notches from the X wheel buttons step the field as clicks of the zone under the
// pointer; the wheel over the RETURN button does nothing; four parts of 30 make one notch.
TEST(RealInput, WheelNotchesStepTheFieldUnderThePointer) {
  Session t;
  openWarrantScreen(t);
  t.after(0, [&] {
    warrant(t).actualStale = false;
    xdotool(t, pointAt(priceTenthsX, priceY) << "click" << "--repeat" << "3" << "--delay" << "30" << "4");
  });
  t.then([&] { return t.shown(97, 130) == "1000.3"; }, [&] { EXPECT_TRUE(warrant(t).actualStale); });
  t.after(0, [&] { xdotool(t, pointAt(priceStepX, priceY) << "click" << "5"); });
  t.then([&] { return t.shown(97, 130) == "999.3"; }, [] {});
  // Over RETURN a click would leave the screen; a notch must not.
  t.after(0, [&] { xdotool(t, pointAt(60, 380) << "click" << "4" << "click" << "5"); });
  t.after(600, [&] {
    EXPECT_EQ(t.shown(97, 130), "999.3") << "the warrant screen is left or its price changed";
  });
  // Three parts are no notch yet; the fourth makes one.
  t.after(0, [&] {
    for (int i = 0; i < 3; ++i) sendWheelPart(t.p, priceTenthsX, priceY, 30);
  });
  t.after(400, [&] {
    EXPECT_EQ(t.shown(97, 130), "999.3");
    sendWheelPart(t.p, priceTenthsX, priceY, 30);
  });
  t.then([&] { return t.shown(97, 130) == "999.4"; }, [] {});
  EXPECT_TRUE(t.run(60'000)) << "the steps did not come: price " << warrant(t).underlyingPrice;
  EXPECT_DOUBLE_EQ(warrant(t).underlyingPrice, 999.4);
}

// The desktop's decimal separator as xdotool types it.
QString separator() {
  const char* comma = std::getenv("QV_EXPECT_COMMA");
  return comma && std::string(comma) == "1" ? "," : ".";
}

// Typed digits and Enter store the value rounded to the field's tenths; Tab opens the next
// field's edit, and Escape leaves that field as it was, its pixels put back.
TEST(RealInput, KeysTypeAValueTabMovesOnEscapeCancels) {
  Session t;
  const Rect dividendBox = warrantFieldTable()[2].frame;  // the field after the price
  QImage beforeTab;
  double dividend = -1;
  openWarrantScreen(t);
  t.after(0, [&] {
    EXPECT_EQ(t.p.decimalPoint(), separator().toStdString());
    xdotool(t, pointAt(priceStepX, priceY) << "type" << "--delay" << "20" << "1234" + separator() + "56");
  });
  t.after(300, [&] { xdotool(t, {"key", "Return"}); });
  t.then([&] { return t.shown(97, 130) == "1234.6"; }, [&] { EXPECT_DOUBLE_EQ(warrant(t).underlyingPrice, 1234.6); },
         300);
  t.after(0, [&] {
    beforeTab = t.p.canvas().image().copy(dividendBox.left, dividendBox.top, dividendBox.width(), dividendBox.height());
    dividend = warrant(t).dividend;
    xdotool(t, {"key", "Tab"});
  });
  // The edit box's blue frame lies over the dividend's frame.
  t.then([&] { return t.p.canvas().pixel(dividendBox.left, dividendBox.top) == colour::blue; },
         [&] { xdotool(t, {"type", "7"}); }, 200);
  t.after(0, [&] { xdotool(t, {"key", "Escape"}); });
  t.then([&] { return t.p.canvas().pixel(dividendBox.left, dividendBox.top) != colour::blue; }, [&] {
    EXPECT_EQ(warrant(t).dividend, dividend);
    EXPECT_EQ(t.p.canvas().image().copy(dividendBox.left, dividendBox.top, dividendBox.width(), dividendBox.height()),
              beforeTab);
  });
  EXPECT_TRUE(t.run(60'000)) << "the steps did not come: price " << warrant(t).underlyingPrice;
}

}  // namespace
}  // namespace qv
