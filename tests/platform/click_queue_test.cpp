// Quick clicks in the real window (Qt's offscreen screen): the whole program runs on the
// Qt platform while timers press and release the mouse at the native window, as a user
// clicking faster than the pause after each click. Every click is taken, in order, once
// the pause has passed; a held button moved about still repeats at most once a pause.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "support/program_session.h"
#include "support/qt_application.h"

namespace qv {
namespace {

using test::Session;
using test::sendMouse;

OptionRecord& warrant(Session& t) { return t.s->optionSlots[t.s->currentOptionSlot]; }

// Ten clicks 50 ms apart, more than three inside each 165 ms pause: on the warrant
// screen (one pause a click) and on the combination screen (two), every one is a step.
TEST(ClickQueue, TenClicksFiftyMillisecondsApartGiveTenSteps) {
  Session t;
  int sharesBefore = -1;
  // Underlying price, STEP 1: ten right clicks lower it from 1000.0 to 990.0.
  t.clicks(1, 135, 267, Qt::LeftButton, 50);  // the menu's warrant button
  t.then([&] { return t.shown(97, 130) == "1000.0"; }, [] {}, 300);
  t.clicks(10, 100, 137, Qt::RightButton, 50);
  t.then([&] { return t.shown(97, 130) == "990.0"; }, [] {}, 600);
  t.after(0, [&] {
    EXPECT_EQ(warrant(t).underlyingPrice, 990.0);
    EXPECT_EQ(t.shown(97, 130), "990.0");
  });
  // The Combis tab, then ten left clicks on the number of shares.
  t.clicks(1, 370, 282, Qt::LeftButton, 50);
  t.then([&] { return t.p.drawingHeight() == 420 && t.shown(265, 7) != "<none>"; },
         [&] { sharesBefore = static_cast<int>(t.s->combination.shareCount); }, 600);
  t.clicks(10, 290, 20, Qt::LeftButton, 50);
  t.then([&] { return t.s->combination.shareCount == sharesBefore + 10; }, [] {}, 800);
  t.after(0, [&] {
    EXPECT_EQ(sharesBefore, 0);
    EXPECT_EQ(t.s->combination.shareCount, 10);
    EXPECT_EQ(t.shown(265, 7), "10");
  });
  EXPECT_TRUE(t.run()) << "the steps did not come: price " << warrant(t).underlyingPrice << ", shares "
                       << t.s->combination.shareCount;
}

// A right button held on the price while the mouse moves every 10 ms for about 600 ms:
// the moves inside a pause are no clicks, so at most one step a pause (and the press).
TEST(ClickQueue, AHeldButtonRepeatsAtMostOnceAPause) {
  Session t;
  QElapsedTimer held;
  double heldMs = 0;
  t.clicks(1, 135, 267, Qt::LeftButton, 50);  // the menu's warrant button
  t.then([&] { return t.shown(97, 130) == "1000.0"; }, [] {}, 300);
  t.after(10, [&] {
    held.start();
    sendMouse(t.p, QEvent::MouseButtonPress, 100, 137, Qt::RightButton, Qt::RightButton);
  });
  for (int i = 0; i < 60; ++i)
    t.after(10, [&t, i] { sendMouse(t.p, QEvent::MouseMove, 100 + i % 2, 137, Qt::NoButton, Qt::RightButton); });
  t.after(10, [&] {
    sendMouse(t.p, QEvent::MouseButtonRelease, 101, 137, Qt::RightButton, Qt::NoButton);
    heldMs = static_cast<double>(held.elapsed());
  });
  ASSERT_TRUE(t.run());
  const double steps = 1000.0 - warrant(t).underlyingPrice;
  EXPECT_GE(steps, 2) << "moving with the button held repeats";
  EXPECT_LE(steps, heldMs / 165.0 + 2) << "held for " << heldMs << " ms";
}

}  // namespace
}  // namespace qv
