// The text catalogue: table sizes, which entries each language defines, the loading rule
// across language switches, exact texts, the version line and the information text's fit.

#include "app/catalogue.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// The stamp used unless a test passes its own. The version line test spells it out in its expected
// texts, so the two must change together.
constexpr std::string_view kStamp = "Dec93";

// The loops that cover the whole catalogue walk this list, so a table left out here would drop out
// of the UTF-8 and round trip checks without a failure.
constexpr TextTable kAllTables[] = {TextTable::info,    TextTable::date,   TextTable::menu,
                                    TextTable::name,    TextTable::general, TextTable::warrant,
                                    TextTable::bond,    TextTable::future, TextTable::combination};

// Loads the languages in the order given into one catalogue, 1 for English, 2 for German and 3 for
// French. Order matters, because a later language overwrites only the entries it defines: {1, 2,
// 1} is not the same as {1}.
Catalogue loaded(std::initializer_list<int> languages, std::string_view stamp = kStamp) {
  Catalogue c;
  for (int language : languages) loadLanguage(c, static_cast<Language>(language), stamp);
  return c;
}

TEST(Catalogue, TablesHaveTheirSizesAndStartEmpty) {
  const struct {
    TextTable table;
    int size;
  } rows[] = {{TextTable::info, 111},   {TextTable::date, 15},    {TextTable::menu, 17},
              {TextTable::name, 8},     {TextTable::general, 76}, {TextTable::warrant, 34},
              {TextTable::bond, 15},    {TextTable::future, 16},  {TextTable::combination, 31}};
  // Nothing is loaded into this one, so the loop below sees the entries as constructed.
  Catalogue c;
  for (const auto& row : rows) {
    EXPECT_EQ(Catalogue::size(row.table), row.size) << static_cast<int>(row.table);
    for (int i = 0; i < row.size; ++i) EXPECT_EQ(c.text(row.table, i), "");
  }
}

// The indices a language defines, found by loading it over a catalogue whose every entry
// holds a marker: an entry the loader leaves alone still holds the marker afterwards.
std::set<int> definedIndices(int language, TextTable table) {
  Catalogue c;
  // The marker must not be the empty string: a language may define an entry as empty, as English
  // does with entry 11 of the future table, and that entry has to count as defined.
  for (int i = 0; i < Catalogue::size(table); ++i) c.set(table, i, "\x01");
  loadLanguage(c, static_cast<Language>(language), kStamp);
  std::set<int> defined;
  for (int i = 0; i < Catalogue::size(table); ++i)
    if (c.text(table, i) != "\x01") defined.insert(i);
  return defined;
}

// Both ends are included, then the exceptions are taken out: range(1, 33, {11}) holds 1 to 10 and
// 12 to 33.
std::set<int> range(int first, int last, std::initializer_list<int> except = {}) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  for (int i : except) s.erase(i);
  return s;
}

TEST(Catalogue, EachLanguageDefinesExactlyItsEntries) {
  // Last information line by language number; slot 0 only fills the place, as languages count from
  // 1. The table has 111 entries, so 108 to 110 are defined by no language.
  const int infoLast[] = {0, 97, 107, 102};
  for (int language = 1; language <= 3; ++language) {
    SCOPED_TRACE(language);
    EXPECT_EQ(definedIndices(language, TextTable::info), range(0, infoLast[language]));
    // Ranges that start at 1, here and for name, warrant and future, say that entry 0 of the table
    // is left alone by all three languages.
    EXPECT_EQ(definedIndices(language, TextTable::date), range(1, 14));
    EXPECT_EQ(definedIndices(language, TextTable::menu),
              (std::set<int>{0, 6, 7, 8, 9, 10, 11, 16}));
    EXPECT_EQ(definedIndices(language, TextTable::name), range(1, 7));
    EXPECT_EQ(definedIndices(language, TextTable::general), range(0, 75));
    // Only English has a text for the warrant screen's yield label.
    EXPECT_EQ(definedIndices(language, TextTable::warrant),
              language == 1 ? range(1, 33) : range(1, 33, {11}));
    EXPECT_EQ(definedIndices(language, TextTable::bond), range(0, 14));
    EXPECT_EQ(definedIndices(language, TextTable::future), range(1, 15));
    EXPECT_EQ(definedIndices(language, TextTable::combination), range(0, 30));
  }
}

TEST(Catalogue, UndefinedEntriesKeepThePreviousLanguage) {
  // Three histories to compare: round is german with English loaded once more, so an entry English
  // does not define must be equal in those two.
  const Catalogue english = loaded({1});
  const Catalogue round = loaded({1, 2, 1});
  const Catalogue german = loaded({1, 2});
  // Lines English leaves out: empty after a fresh start, German after a round trip.
  for (int i = 98; i <= 107; ++i) {
    EXPECT_EQ(english.text(TextTable::info, i), "") << i;
    EXPECT_EQ(round.text(TextTable::info, i), german.text(TextTable::info, i)) << i;
  }
  // The comparison with German above would also hold if both were empty; this shows that there is
  // a German text to keep.
  EXPECT_NE(round.text(TextTable::info, 107), "");
  // An English-only entry shows its English text in German and French.
  for (const Catalogue& c : {german, loaded({1, 3}), loaded({1, 2, 3})})
    EXPECT_EQ(c.text(TextTable::warrant, 11), "Yield:                %");
  // French after German: lines 103..107 keep the German text.
  const Catalogue french = loaded({1, 2, 3});
  // The two lines lie on either side of the French end: 105 is beyond its last line, 102, and
  // stays German, while 102 itself must have been replaced.
  EXPECT_EQ(french.text(TextTable::info, 105), german.text(TextTable::info, 105));
  EXPECT_NE(french.text(TextTable::info, 102), german.text(TextTable::info, 102));
  // Everything English defines is English again, including entries it defines as empty.
  for (TextTable t : kAllTables)
    for (int i : definedIndices(1, t)) EXPECT_EQ(round.text(t, i), english.text(t, i));
  // Defined as empty differs from undefined: English sets this entry to an empty text, so the
  // German words must be gone after the round trip.
  EXPECT_EQ(german.text(TextTable::future, 11), "DES FUTURES");
  EXPECT_EQ(round.text(TextTable::future, 11), "");
  EXPECT_EQ(round.text(TextTable::general, 61), "");
}

TEST(Catalogue, ExactTexts) {
  const struct {
    int language;
    TextTable table;
    int index;
    // Letters outside ASCII are written as UTF-8 bytes. A literal is split where a hex digit
    // follows such a byte, as before CK or crire, because the escape would otherwise take that
    // digit in as well.
    const char* text;
  } rows[] = {
      {1, TextTable::general, 6, "  Paper adjustet ?"},
      {1, TextTable::general, 38, "Today\xC2\xB4s date:"},
      {1, TextTable::general, 63, "  Yes  |    No    "},
      {2, TextTable::general, 63, "   Ja   |  Nein  "},
      {3, TextTable::general, 63, "   Oui   |  Non  "},
      {1, TextTable::general, 13,
       "            IN %                     IN CURRENCY            IN CURRENCY"},
      {2, TextTable::general, 2, "IRRTUM ZUR\xC3\x9C" "CK"},
      {3, TextTable::general, 0,
       "Copier l'\xC3\xA9" "cran en m\xC3\xA9moire-tampon?|ou|imprimer la table compl\xC3\xA8te|"
       "(si possible choisir les caract\xC3\xA8res Courier 10-15 cpi)?"},
      {2, TextTable::general, 65, "Bitte erst einen Namen f\xC3\xBCr| das Wertpapier eingeben !"},
      {1, TextTable::general, 71, "File cannot be written !"},
      {2, TextTable::general, 71, "Datei kann nicht geschrieben werden !"},
      {3, TextTable::general, 71, "Impossible d'\xC3\xA9" "crire ce fichier"},
      {3, TextTable::date, 2, "La date doit absolument \xC3\xAAtre correcte, ce programme travaille avec "},
      {1, TextTable::date, 12, " Hours"},
      {1, TextTable::menu, 0, "Quorvane"},
      {2, TextTable::menu, 16,
       "Textsrollen: Mausklick links / rechts           Ende: Mausklick au\xC3\x9F" "erhalb Textbox"},
      {1, TextTable::name, 3, "or a _ . If necessary use an abbreviation. "},
      {1, TextTable::bond, 2,
       "  Interest      Fair value        Vola      Duration    Remaining life (shortended) "},
      {3, TextTable::bond, 0, "REMBOURSEMENT"},
      {3, TextTable::warrant, 3,
       "Cours dir.   Cours b.s.   b.s. net    Delta   Vega   Theta   Levier   Seuil   Seuil annuel"},
      {1, TextTable::future, 12, "Future price:  "},
      {2, TextTable::combination, 7, " SPESEN:"},
      {3, TextTable::combination, 20, "Combinaison, Actual"},
  };
  // Indexed by the row's language, with slot 0 as filler. German and French are loaded over
  // English, so an entry they lacked would show the English text.
  const Catalogue byLanguage[] = {Catalogue(), loaded({1}), loaded({1, 2}), loaded({1, 3})};
  for (const auto& row : rows)
    EXPECT_EQ(byLanguage[row.language].text(row.table, row.index), row.text)
        << "language " << row.language << " table " << static_cast<int>(row.table) << " index "
        << row.index;
}

TEST(Catalogue, VersionLineIsBuiltFromTheStamp) {
  EXPECT_EQ(loaded({1}).text(TextTable::menu, 11), "Version:  Windows - Dec93");
  EXPECT_EQ(loaded({1, 2}).text(TextTable::menu, 11), "< Quorvane >  Version:  Windows - Dec93");
  EXPECT_EQ(loaded({1, 3}).text(TextTable::menu, 11), "Version: Windows - Dec93");
  // A second stamp shows that the line follows the argument and is not a fixed text.
  EXPECT_EQ(loaded({1}, "Jan24").text(TextTable::menu, 11), "Version:  Windows - Jan24");
}

TEST(Catalogue, UnknownLanguageChangesNothing) {
  // The numbers just outside 1 to 3, and a negative one.
  for (int language : {0, 4, -1}) {
    Catalogue c = loaded({1, 2});
    loadLanguage(c, static_cast<Language>(language), kStamp);
    EXPECT_EQ(c.text(TextTable::menu, 10), "Ende");
  }
}

TEST(Catalogue, EveryTextIsValidUtf8) {
  for (int language = 1; language <= 3; ++language) {
    const Catalogue c = loaded({language});
    for (TextTable t : kAllTables)
      for (int i = 0; i < Catalogue::size(t); ++i) {
        const std::string& s = c.text(t, i);
        // fromUtf8 puts a replacement character in place of invalid bytes, so a damaged text does
        // not come back the same.
        EXPECT_EQ(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdString(), s)
            << "language " << language << " table " << static_cast<int>(t) << " index " << i;
      }
  }
}

// The information text as it stands after loading one language over a fresh start.
std::vector<std::string> infoLines(int language) {
  const Catalogue c = loaded({language});
  std::vector<std::string> lines;
  // Always 108 lines, as many as German defines; for English and French the lines after their last
  // one are empty.
  for (int i = 0; i <= 107; ++i) lines.push_back(c.text(TextTable::info, i));
  return lines;
}

TEST(Catalogue, InformationTextIsParagraphsWithAUsageSection) {
  const int last[] = {0, 97, 107, 102};
  for (int language = 1; language <= 3; ++language) {
    SCOPED_TRACE(language);
    const auto lines = infoLines(language);
    EXPECT_EQ(lines[0], "");
    EXPECT_NE(lines[1], "");
    EXPECT_NE(lines[last[language]], "");
    // Stops at the pair that ends with the last defined line, since the empty tail after it would
    // count as a run of empty lines.
    for (int i = 1; i < last[language]; ++i)
      EXPECT_FALSE(lines[i].empty() && lines[i + 1].empty()) << "two empty lines at " << i;
  }
  const auto english = infoLines(1);
  EXPECT_NE(std::find(english.begin(), english.end(), "Using the program:"), english.end());
}

// The viewer draws each line in Liberation Sans Bold 14 px from x 40 and clips at x 610.
TEST(Catalogue, InformationLinesFitTheViewer) {
  // QGuiApplication keeps a reference to argc and uses argv, so these are declared before it and
  // outlive it.
  int argc = 1;
  char name[] = "catalogue_test";
  char* argv[] = {name, nullptr};
  // Has to happen before the application is constructed, which picks the platform. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  const int id = QFontDatabase::addApplicationFont(QUORVANE_FONT_DIR "/LiberationSans-Bold.ttf");
  // A failed load gives -1 and no font families, so the test must stop before at(0).
  ASSERT_GE(id, 0) << "font file missing: " << QUORVANE_FONT_DIR "/LiberationSans-Bold.ttf";
  QFont font(QFontDatabase::applicationFontFamilies(id).at(0));
  font.setPixelSize(14);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // Checks that the measuring font has the expected width; with another font or size the limits
  // below would mean nothing.
  ASSERT_EQ(metrics.horizontalAdvance("8"), 8);
  // The limit is 610 - 40 = 570 and is strict, so the widest line allowed is 569 px.
  for (int language = 1; language <= 3; ++language)
    for (const std::string& line : infoLines(language))
      EXPECT_LT(metrics.horizontalAdvance(QString::fromStdString(line)), 570)
          << "language " << language << ": " << line;
}

}  // namespace
}  // namespace qv
