// The language chosen on the main menu is kept in the settings, and the next start comes
// up in it with the texts the selector would have loaded; a kept value the program does
// not know starts in English.
#include "main/main_menu.h"
#include "main/remembered_language.h"
#include "support/scripted_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv {
namespace {

using test::textAt;

// The language boxes' left-click points and their black-when-chosen pixels.
constexpr Point kEnglishBox{500, 318}, kGermanBox{500, 340}, kFrenchBox{500, 365};
constexpr int kHighlightX = 585;

// One run of the program up to its main menu on the platform's settings: the menu is
// drawn, then takes the clicks queued before, until the script ends.
std::unique_ptr<AppState> runMenu(ScriptedPlatform& platform) {
  auto s = test::startedApp(platform);
  EXPECT_THROW(showMainMenu(*s), ScriptEnd);
  return s;
}

TEST(RememberedLanguage, TheNextStartComesUpInTheKeptLanguage) {
  const struct {
    const char* kept;  // nullptr: nothing kept
    Language language;
    const char* moreInformation;  // the about panel's last line
    int highlightY;
  } rows[] = {
      {nullptr, Language::english, "For more information please click on this field ...", 325},
      {"english", Language::english, "For more information please click on this field ...", 325},
      {"german", Language::german, "F\xC3\xBCr weitere Infos bitte Mausklick in dieses Textfeld ...", 350},
      {"french", Language::french,
       "Pour plus d'informations, cliquez avec la souris dans cette fen\xC3\xAAtre ...", 375},
      // Damaged or foreign values: English, quietly.
      {"xx", Language::english, "For more information please click on this field ...", 325},
      {"German", Language::english, "For more information please click on this field ...", 325},
      {"2", Language::english, "For more information please click on this field ...", 325},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kept ? row.kept : "nothing kept");
    ScriptedPlatform platform;
    if (row.kept) platform.setSetting(setting_key::language, row.kept);
    const auto s = runMenu(platform);
    EXPECT_EQ(s->language, row.language);
    EXPECT_EQ(textAt(s->canvas, 100, 190), row.moreInformation);
    for (const int y : {325, 350, 375})
      EXPECT_EQ(s->canvas.pixel(kHighlightX, y), y == row.highlightY ? colour::black : colour::white) << y;
    // Starting reads the setting and leaves it as it was.
    EXPECT_EQ(platform.setting(setting_key::language), row.kept ? row.kept : "");
    EXPECT_TRUE(platform.alerts().empty());
  }
}

// Every catalogue entry, for comparing two catalogues whole.
std::vector<std::string> allTexts(const Catalogue& c) {
  std::vector<std::string> texts;
  for (const TextTable table : {TextTable::info, TextTable::date, TextTable::menu, TextTable::name,
                                TextTable::general, TextTable::warrant, TextTable::bond,
                                TextTable::future, TextTable::combination})
    for (int i = 0; i < Catalogue::size(table); ++i) texts.push_back(c.text(table, i));
  return texts;
}

TEST(RememberedLanguage, ChosenOnTheMenuAndKeptForTheNextStart) {
  ScriptedPlatform platform;
  test::queueClick(platform, kFrenchBox);
  const auto chosen = runMenu(platform);
  EXPECT_EQ(platform.setting(setting_key::language), "french");

  // The next start loads what the selector loaded, entry for entry: French over English,
  // so the lines French leaves undefined keep their English texts.
  const auto next = runMenu(platform);
  EXPECT_EQ(next->language, Language::french);
  EXPECT_EQ(allTexts(next->texts), allTexts(chosen->texts));
  EXPECT_EQ(next->monthNames, chosen->monthNames);

  // Each change is kept; the last one counts.
  test::queueClick(platform, kGermanBox);
  test::queueClick(platform, kEnglishBox);
  runMenu(platform);
  EXPECT_EQ(platform.setting(setting_key::language), "english");
  EXPECT_EQ(runMenu(platform)->language, Language::english);
}

}  // namespace
}  // namespace qv
