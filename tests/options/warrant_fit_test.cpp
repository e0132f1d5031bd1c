// The warrant screen and its printed page in all three languages: every text stays
// inside its panel on the screen, and no printed text runs into the next column.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/catalogue.h"
#include "app/print_frame.h"
#include "main/startup.h"
#include "options/warrant_inputs.h"
#include "options/warrant_printout.h"
#include "options/warrant_screen.h"
#include "platform/scripted_platform.h"

namespace qv {
namespace {

struct PanelArea {
  int x1, y1, x2, y2;
  const char* name;
};

// The screen's panels; a text belongs to the one that holds its corner and must end
// before the panel's right border line.
constexpr PanelArea kPanels[] = {
    {1, 1, 636, 19, "title bar"},          {0, 20, 637, 38, "results bar"},
    {0, 59, 329, 399, "input panel"},      {410, 59, 637, 234, "actual values"},
    {410, 254, 637, 399, "what-if panel"}, {335, 60, 405, 395, "control column"},
};

struct Setting {
  int language;
  std::uint8_t type;
  bool expenses, whatIf;
};
const Setting kSettings[] = {
    {1, 2, false, false}, {2, 2, true, true}, {2, 1, true, false}, {2, 3, false, true},
    {3, 2, true, true},   {3, 1, false, true}, {3, 3, true, false},
};

class WarrantFit : public testing::TestWithParam<Setting> {
 protected:
  void SetUp() override {
    const Setting& c = GetParam();
    platform.setNow({2026, 6, 15, 12, 0, 0});
    s = std::make_unique<AppState>(platform);
    startUp(*s);
    s->language = static_cast<Language>(c.language);
    loadLanguage(s->texts, static_cast<Language>(c.language), s->versionStamp);
    OptionRecord& r = s->optionSlots[s->currentOptionSlot];
    r.maturityMonth = 12;
    r.optionType = static_cast<OptionType>(c.type);
    r.securityName = "ACME";
    if (c.type != 2) r.warrantPrice = 25;
    if (c.expenses) {
      r.expensesPercent = 2.5;
      r.expensesFixed = 32000;
      r.expensesMinimum = 32000;
    }
    computeActualValues(*s);
    if (c.whatIf) {
      r.whatIfVolatility = 30;
      r.whatIfInterestRate = 5.5;
      r.whatIfWeeks = 4;
      computeWhatIfValues(*s);
    }
  }

  ScriptedPlatform platform;
  std::unique_ptr<AppState> s;
};

// The screen's texts against their panels; texts that are all blanks only erase.
void expectInsidePanels(AppState& s, int least) {
  int checked = 0;
  for (const VisibleText& t : s.canvas.visibleTexts()) {
    if (t.text.find_first_not_of(' ') == std::string::npos) continue;
    const PanelArea* panel = nullptr;
    for (const PanelArea& p : kPanels)
      if (p.x1 <= t.x && t.x < p.x2 && p.y1 <= t.y && t.y < p.y2) panel = &p;
    ASSERT_NE(panel, nullptr) << "\"" << t.text << "\" at " << t.x << "," << t.y << " lies in no panel";
    s.canvas.setFont(t.font);
    EXPECT_LE(t.x + s.canvas.textWidth(t.text), panel->x2)
        << "\"" << t.text << "\" at " << t.x << "," << t.y << " runs out of the " << panel->name;
    ++checked;
  }
  EXPECT_GT(checked, least);
}

// The fixed-pitch face of the fonts the program requires (fonts-liberation2), registered
// from its file beside Liberation Sans so that the face is there whatever fontconfig would
// substitute; where a system keeps it elsewhere, the installed family. The font dialog
// hands the printout an installed family, never an alias such as "Courier".
std::string printerFace() {
  const QString family = QStringLiteral("Liberation Mono");
  const int id = QFontDatabase::addApplicationFont(QUORVANE_FONT_DIR "/LiberationMono-Regular.ttf");
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.contains(family) || QFontDatabase::families().contains(family))
    return family.toStdString();
  return {};
}

// Each printed text, blanks at its end left out, ends before the next text on its line.
void expectColumnsClear(const PrintedPage& page) {
  // The font as the print job selects it: the page's face with a fixed-pitch fallback, its
  // em height in 300 dpi dots as the pixel size, weight and italic; advances unrounded as
  // on a printer's high resolution. The face must be the page's own, not a stand-in.
  QFont font(QString::fromStdString(page.font.face));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(std::max(1, page.fontHeightDots));
  font.setWeight(static_cast<QFont::Weight>(page.font.weight));
  font.setItalic(page.font.italic);
  ASSERT_EQ(QFontInfo(font).family().toStdString(), page.font.face);
  const QFontMetricsF metrics(font);
  std::map<int, std::map<int, std::string>> lines;  // y, then x
  for (const PlacedText& t : page.texts) lines[t.y][t.x] = t.text;
  int checked = 0;
  for (const auto& [y, line] : lines) {
    for (auto it = line.begin(); it != line.end(); ++it) {
      const auto next = std::next(it);
      if (next == line.end()) continue;
      // Blanks print nothing on paper: a text's ink ends at its last character, and the
      // next one's begins after its leading blanks.
      std::string text = it->second;
      text.erase(text.find_last_not_of(' ') + 1);
      const std::string& after = next->second;
      const std::string lead = after.substr(0, std::min(after.size(), after.find_first_not_of(' ')));
      const double right = it->first + metrics.horizontalAdvance(QString::fromStdString(text));
      const double nextInk = next->first + metrics.horizontalAdvance(QString::fromStdString(lead));
      EXPECT_LT(right, nextInk) << "\"" << it->second << "\" at " << it->first << "," << y
                                << " runs into \"" << after << "\" at " << next->first;
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
}

TEST_P(WarrantFit, ScreenTextsStayInsideTheirPanels) {
  try {
    runWarrantScreen(*s);
  } catch (const ScriptEnd&) {
  }
  expectInsidePanels(*s, 60);
}

// The name dialog takes up to eight capitals; eight W's in font13 at 540 in the results
// bar would end at 644, 7 pixels past the bar's right end at 637.
TEST_P(WarrantFit, WidestNameStaysInsideTheResultsBar) {
  s->optionSlots[s->currentOptionSlot].securityName = "WWWWWWWW";
  try {
    runWarrantScreen(*s);
  } catch (const ScriptEnd&) {
  }
  expectInsidePanels(*s, 60);
}

// The print question asks for Courier at 10 to 12 characters an inch: 10 and 12 points of
// its metric twin.
TEST_P(WarrantFit, PrintedTextsStayOutOfTheNextColumn) {
  const std::string face = printerFace();
  ASSERT_FALSE(face.empty()) << "Liberation Mono is neither in " QUORVANE_FONT_DIR " nor installed";
  for (int points : {10, 12}) {
    SCOPED_TRACE(testing::Message() << face << " " << points << " pt");
    platform.queueAnswer(3);
    platform.queuePrint(std::string());
    platform.queuePrinterFont(PrinterFont{face, points, 400, false});
    printOrCopy(*s, warrantPrint);
    ASSERT_FALSE(platform.printedPages().empty());
    expectColumnsClear(platform.printedPages().back());
  }
}

std::string settingName(const testing::TestParamInfo<Setting>& info) {
  static const char* const language[] = {"", "English", "German", "French"};
  static const char* const type[] = {"", "AmericanPut", "Call", "EuropeanPut"};
  const Setting& c = info.param;
  return std::string(language[c.language]) + type[c.type] + (c.expenses ? "Expenses" : "") +
         (c.whatIf ? "WhatIf" : "");
}

INSTANTIATE_TEST_SUITE_P(Languages, WarrantFit, testing::ValuesIn(kSettings), settingName);

}  // namespace
}  // namespace qv
