// Quick clicks in the real window (Qt's offscreen screen): the whole program runs on the
// Qt platform while timers press and release the mouse at the native window, as a user
// clicking faster than the pause after each click. Every click is taken, in order, once
// the pause has passed; a held button moved about still repeats at most once a pause.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/state.h"
#include "main/main_menu.h"
#include "main/startup.h"
#include "platform/qt_platform.h"
#include "support/qt_application.h"
#include "support/scripted_app.h"

namespace qv {
namespace {

// A mouse event at canvas point (x, y) as the native window delivers it.
void sendMouse(QtPlatform& p, QEvent::Type type, int x, int y, Qt::MouseButton changed, Qt::MouseButtons held) {
  QWindow* native = p.window().windowHandle();
  if (!native) return;
  const QPointF at(x + 0.5, y + 0.5);
  QMouseEvent e(type, at, native->mapToGlobal(at), changed, held, Qt::NoModifier);
  QCoreApplication::sendEvent(native, &e);
}

// The program on the real platform, driven by a list of steps that run from a timer
// while the program waits or pauses. A step waits until its condition holds, acts, and
// the next one starts no sooner than its delay later. When the steps are done, or the
// deadline has passed, the window is closed and the quit question answered Yes.
class Session {
 public:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
    int delayAfterMs = 0;
  };

  Session() : s(std::make_unique<AppState>(p)) {}

  void then(std::function<bool()> ready, std::function<void()> act, int delayAfterMs = 0) {
    steps_.push_back({std::move(ready), std::move(act), delayAfterMs});
  }
  void after(int ms, std::function<void()> act) { then([] { return true; }, std::move(act), ms); }

  // Runs the program from start-up until the steps end it; false when the deadline ran out.
  bool run(int deadlineMs = 30'000) {
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    qint64 due = 0;
    bool ending = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        // Only the quit question comes up here: answer Yes, its first button.
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && ending) {
          QList<QAbstractButton*> buttons = box->buttons();
          std::sort(buttons.begin(), buttons.end(),
                    [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
          if (!buttons.empty()) buttons.front()->click();
        }
        return;
      }
      if (ending) return;
      if (clock.elapsed() > deadlineMs) expired_ = true;
      if (next == steps_.size() || expired_) {
        ending = true;
        QCloseEvent close;
        QCoreApplication::sendEvent(&p.window(), &close);
        return;
      }
      if (clock.elapsed() < due || !steps_[next].ready()) return;
      steps_[next].act();
      due = clock.elapsed() + steps_[next].delayAfterMs;
      ++next;
    });
    tick.start(2);
    try {
      startUp(*s);
      showMainMenu(*s);
    } catch (const ProgramEnd&) {
    }
    return !expired_;
  }

  // Presses and releases one button at (x, y) count times, a click every gapMs.
  void clicks(int count, int x, int y, Qt::MouseButton b, int gapMs) {
    for (int i = 0; i < count; ++i) {
      after(20, [this, x, y, b] { sendMouse(p, QEvent::MouseButtonPress, x, y, b, b); });
      after(gapMs - 20, [this, x, y, b] { sendMouse(p, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton); });
    }
  }

  std::string shown(int x, int y) { return test::textAt(p.canvas(), x, y); }

  QtPlatform p;
  std::unique_ptr<AppState> s;

 private:
  std::vector<Step> steps_;
  bool expired_ = false;
};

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
