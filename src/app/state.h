// The program's global state, created by start-up and handed to every screen, and the
// small shared operations on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/catalogue.h"
#include "app/clock.h"
#include "common/dates.h"
#include "engines/bond_record.h"
#include "engines/combination_record.h"
#include "engines/future_record.h"
#include "engines/normal_table.h"
#include "engines/option_engine.h"
#include "engines/option_record.h"
#include "platform/platform.h"

namespace qv {

// Thrown when the program ends (quit confirmed, or a start-up or memory failure after
// its alert); caught by the program's entry. shutdown has run when it is thrown.
struct ProgramEnd {};

// The screen the program shows: the main menu or one of the four analyses.
enum class Module : std::uint8_t { menu, warrant, future, bond, combination };

struct AppState {
  explicit AppState(Platform& p) : platform(p), canvas(p.canvas()), clock(p) {}
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  Platform& platform;
  Canvas& canvas;
  Catalogue texts;
  ProgramClock clock;

  Language language = Language::english;
  double stepSize = 0;
  std::uint8_t selectedSlot = 0;
  Valuation finalOrActual = Valuation::final;
  bool redrawLabels = false;
  std::uint8_t clickPause = 3;
  std::int16_t mouseX = 0, mouseY = 0, mouseButtons = 0, clickDirection = 0;
  std::int16_t todayDay = 0, todayMonth = 0, todayYear = 0;
  double todayDayNumber = 0;
  std::int16_t screenWidth = 0, screenHeight = 0;
  std::optional<SavedImage> savedScreen, moduleScreen, tableScreen;
  std::string versionStamp;
  std::array<std::string, 13> monthNames;
  std::int16_t infoTop = 0;  // first line of the information viewer

  // Instruments.
  NormalTable normal;
  std::array<OptionRecord, 3> optionSlots;
  LastOptionValuation lastOption;  // rate and volatility of the last option valuation
  std::uint8_t currentOptionSlot = 0;
  std::uint8_t lastWarrantSlot = 0;  // the option slot the warrant screen was left with
  std::array<FutureRecord, 3> futureSlots;
  std::uint8_t currentFutureSlot = 0;
  std::uint8_t lastFutureScreenSlot = 0;  // the future slot the future screen was left with
  std::array<BondRecord, 3> bondSlots;
  std::uint8_t currentBondSlot = 0;
  std::uint8_t lastBondScreenSlot = 0;  // the bond slot the bond screen was left with
  CombinationRecord combination;
  CombinationViewState combinationView;

  // Output.
  PrinterFont printerFont;

  Today today() const { return Today{todayDayNumber, todayYear}; }
  const std::string& text(TextTable table, int index) const { return texts.text(table, index); }
  const std::string& text(TextId id) const { return texts.text(id); }
};

// Moves the window back inside the screen where it lies partly outside.
void keepWindowOnScreen(AppState& s);
// Ends the program with the memory alert when an image of the drawing area cannot be kept.
void ensureScreenMemory(AppState& s);
// Releases the saved images and closes the window.
void shutdown(AppState& s);
// shutdown, then ends the program.
[[noreturn]] void endProgram(AppState& s);
// Reads today's date from the program's clock into todayDay, todayMonth,
// todayDayNumber and todayYear.
void readToday(AppState& s);

// The single-button alert with "    OK    ".
void alertOk(AppState& s, AlertIcon icon, const std::string& message);

// Asks "Quit program ?". On yes restores the caller's own screen image (when it still
// exists), shuts down and ends the program; on no returns.
void confirmQuit(AppState& s, const std::optional<SavedImage>& callerImage);

}  // namespace qv
