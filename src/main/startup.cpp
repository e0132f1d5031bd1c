#include "main/startup.h"

#include <iostream>
#include <memory>

#include "app/state.h"
#include "engines/normal_table.h"
#include "main/main_menu.h"
#include "main/remembered_language.h"

namespace qv {

namespace {

// Each date is read from the clock at the moment its slot is set.
template <typename Record>
void setDateToday(AppState& s, Record& r) {
  const DateTime now = s.clock.now();
  r.maturityDay = static_cast<std::int16_t>(now.day);
  r.maturityMonth = static_cast<std::int16_t>(now.month);
  r.maturityYear = static_cast<std::int16_t>(now.year);
}

}  // namespace

void setSlotDefaults(AppState& s) {
  for (OptionRecord& o : s.optionSlots) {
    o.optionType = OptionType::call;
    o.interestRate = 7;
    o.whatIfInterestRate = 7;
    o.underlyingPrice = 1000;
    o.warrantPrice = 40;
    o.strikePrice = 1000;
    o.assetsPerWarrant = 1;
    setDateToday(s, o);
  }
  for (BondRecord& b : s.bondSlots) {
    b.bondComputeMode = BondCompute::fairValue;
    b.marketRate = 0.075;
    b.redemption = 100;
    b.bondPrice = 100;
    b.couponPerYear = 7.5;
    setDateToday(s, b);
  }
  for (FutureRecord& f : s.futureSlots) {
    f.futureComputeMode = FutureCompute::fairValue;
    f.interestRate = 0.06;
    f.spotPrice = 1000;
    f.futurePrice = 1000;
    setDateToday(s, f);
  }
}

void startUp(AppState& s) {
  buildNormalTable(s.normal);
  s.versionStamp = "Dec93";
  // English first, as the selector finds it: an entry German or French leaves
  // undefined keeps its English text. Then the language chosen in an earlier run.
  s.language = Language::english;
  loadEnglishTexts(s.texts, s.versionStamp);
  if (const Language kept = rememberedLanguage(s.platform); kept != Language::english) {
    s.language = kept;
    loadLanguage(s.texts, kept, s.versionStamp);
  }
  setSlotDefaults(s);
  s.monthNames = {"   ",   "Jan  ", "Feb  ", "Mar  ", "Apr  ", "May  ", "Jun  ",
                  "Jul  ", "Aug  ", "Sep  ", "Oct  ", "Nov  ", "Dec  "};
  s.clickPause = 3;
  if (!s.canvas.loadFonts(QUORVANE_FONT_DIR)) {
    s.platform.alert(AlertIcon::stop,
                     "The fonts in " QUORVANE_FONT_DIR " are missing.|Install fonts-liberation2.",
                     1, "    OK    ");
    std::cerr << "quorvane: fonts missing in " QUORVANE_FONT_DIR " (install fonts-liberation2)\n";
    endProgram(s);
  }
  const Rect screen = s.platform.screenSize();
  s.screenWidth = static_cast<std::int16_t>(screen.width());
  s.screenHeight = static_cast<std::int16_t>(screen.height());
  if (s.screenWidth < 640 || s.screenHeight < 450) {
    alertOk(s, AlertIcon::exclamation, s.text(General::insufficientResolution));
    endProgram(s);
  }
  s.platform.openWindow("Quorvane");
  s.platform.moveWindow(0, 0);
  readToday(s);
}

int runProgram(Platform& platform) {
  // The state is large (value tables of every slot); keep it off the stack.
  auto state = std::make_unique<AppState>(platform);
  try {
    startUp(*state);
    showMainMenu(*state);
  } catch (const ProgramEnd&) {
    return 0;
  }
  return 0;
}

}  // namespace qv
