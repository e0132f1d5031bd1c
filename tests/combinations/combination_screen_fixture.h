// The whole program's state on the scripted platform, today 15 June 2026, with helpers
// that value slots the way their own screens do, queue clicks and run the combination
// screen over them.
#pragma once

#include "combinations/combination_screen.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "options/warrant_inputs.h"
#include "support/scripted_app.h"

namespace qv::test {

class CombinationScreenTest : public ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    platform.openWindow("Quorvane");
    screenModule = Module::combination;
  }

  // Option slot j as the worked call of the warrant screen (S = K = 1000, W = 40, 7 %,
  // maturity 15 December 2026), valued in implied mode by the warrant screen's GO.
  void valueOption(int j, double warrantPrice = 40) {
    s->currentOptionSlot = static_cast<std::uint8_t>(j);
    OptionRecord& o = s->optionSlots[static_cast<std::size_t>(j)];
    o.maturityMonth = 12;
    o.warrantPrice = warrantPrice;
    computeActualValues(*s);
    s->currentOptionSlot = 0;
  }
  // Future slot k (spot 1000, 6 %) maturing 15 December 2026, valued by its GO.
  void valueFuture(int k) {
    FutureRecord& f = s->futureSlots[static_cast<std::size_t>(k)];
    f.maturityMonth = 12;
    computeFutureFull(f, s->today());
  }
  // Bond slot b (7.5 % coupon at a market rate of 7.5 %) maturing in June 2031.
  void valueBond(int b) {
    BondRecord& r = s->bondSlots[static_cast<std::size_t>(b)];
    r.maturityYear = 2031;
    computeBondFull(r, s->today());
  }

  // Runs the screen over the queued events; true when it was left (`left` then says for
  // where), false when it still waited once the events ran out.
  bool run() {
    try {
      left = runCombinationScreen(*s);
      return true;
    } catch (const ScriptEnd&) {
      return false;
    }
  }

  std::optional<Module> left;  // where the screen went when run() left it
};

}  // namespace qv::test
