// The whole program on the real Qt platform, driven from a timer while it waits: steps
// that each wait for a condition and then act (send an event, run a tool, check the
// state), and at the end a close request with the quit question answered Yes. For tests
// of the real window (click_queue_test offscreen, real_input_test on an X screen).
#pragma once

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
#include "support/scripted_app.h"

namespace qv::test {

// A mouse event at canvas point (x, y) as the native window delivers it.
inline void sendMouse(QtPlatform& p, QEvent::Type type, int x, int y, Qt::MouseButton changed, Qt::MouseButtons held) {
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
      if (!ending && clock.elapsed() > deadlineMs) expired_ = true;
      if (QWidget* modal = QApplication::activeModalWidget()) {
        // The quit question at the end: answer Yes, its first button. A message a step
        // did not expect is answered the same way once the deadline has passed, so that
        // a failing run ends rather than waits on it.
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && (ending || expired_)) {
          QList<QAbstractButton*> buttons = box->buttons();
          std::sort(buttons.begin(), buttons.end(),
                    [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
          if (!buttons.empty()) buttons.front()->click();
        }
        return;
      }
      if (ending) return;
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

}  // namespace qv::test
