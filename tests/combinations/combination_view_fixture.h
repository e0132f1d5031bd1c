// The combination's view and printout on the scripted platform: the program's state
// after start-up on 15 June 2026, the panel frames around the view, and helpers that
// fill the records the way the warrant screen and the combination screen do.
#pragma once

#include <string>

#include "combinations/combination_actions.h"
#include "combinations/combination_view.h"
#include "engines/combination_engine.h"
#include "options/warrant_inputs.h"
#include "support/scripted_app.h"

namespace qv::test {

constexpr Valuation kFinal = Valuation::final, kActual = Valuation::actual;

class CombinationView : public ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    screenModule = Module::combination;
    // The panel's frames, as the screen draws them around the view.
    s->canvas.setPen(colour::black);
    s->canvas.setPenWidth(1);
    s->canvas.outlineBox(410, 0, 636, 243);
    s->canvas.outlineBox(411, 0, 636, 244);
  }

  OptionRecord& option0() { return s->optionSlots[0]; }

  // The warrant screen's GO on option slot 0 (implied volatility 6 %, value table of
  // 200 rows of 10 for the worked call).
  void valueOnWarrantScreen() {
    screenModule = Module::warrant;
    computeActualValues(*s);
    screenModule = Module::combination;
  }

  // A call at S = K = 100, W = 4, maturing in December, valued on the warrant screen: its
  // table lies on the grid of 1.
  void callAtHundred() {
    option0().underlyingPrice = 100;
    option0().strikePrice = 100;
    option0().warrantPrice = 4;
    option0().maturityMonth = 12;
    valueOnWarrantScreen();
  }

  // The worked call (S = K = 1000, W = 40, 7 %, six months) with 100 shares and 10 calls.
  void workedExample() {
    option0().maturityMonth = 12;
    valueOnWarrantScreen();
    s->combination.shareCount = 100;
    s->combination.optionCount[0] = 10;
  }

  // The same 100 shares with 250 of the worked calls written (received 250 x 40): a
  // ratio write whose net at maturity rises below the strike and falls above it.
  void writtenCalls() {
    workedExample();
    s->combination.optionCount[0] = -250;
  }

  // 100 shares with 100 calls of strike 960 written at 50 and 100 calls of strike 1100
  // bought at 10 (option slots 0 and 1, S = 1000, six months): a cost basis of -100000 +
  // 5000 - 1000 = -96000. At maturity the net is 100 x (price - 960) below 960, exactly
  // 0 from 960 to 1100 and 100 x (price - 1100) above.
  void zeroRun() {
    for (int j : {1, 0}) {
      OptionRecord& o = s->optionSlots[static_cast<std::size_t>(j)];
      o.maturityMonth = 12;
      o.strikePrice = j == 0 ? 960 : 1100;
      o.warrantPrice = j == 0 ? 50 : 10;
      s->currentOptionSlot = static_cast<std::uint8_t>(j);
      valueOnWarrantScreen();
    }
    s->combination.shareCount = 100;
    s->combination.optionCount = {-100, 100, 0};
  }

  // The screen's GO: the checks, the cash figures and the valuation in the given mode.
  void value(Valuation mode) {
    s->finalOrActual = mode;
    checkCombinationPositions(*s);
    refreshCombinationCashFigures(*s);
    valueCombinationNow(*s);
  }

  void refreshCash() {
    checkCombinationPositions(*s);
    refreshCombinationCashFigures(*s);
  }

  void click(int x, int y, int direction = 1) {
    handleCombinationViewClick(*s, clickAt(*s, x, y, direction));
  }

  // The view as the screen shows it on entry.
  void show() {
    s->combinationView.combinationViewDrawn.reset();
    refreshCombinationToggle(*s);
  }

  // Table line n (0 the lowest): price | value | net.
  std::string line(int n) const {
    const int y = 202 - 14 * n;
    return textAt(413, y) + " | " + textAt(470, y) + " | " + textAt(553, y);
  }

  int redPixelsInArea() const {
    int count = 0;
    for (int y = 20; y <= 225; ++y)
      for (int x = 412; x <= 635; ++x) count += s->canvas.pixel(x, y) == colour::red;
    return count;
  }
};

}  // namespace qv::test
