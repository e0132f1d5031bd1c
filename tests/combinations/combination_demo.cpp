// A manual look at the combination's table, graph and printed page in all three
// languages; not run by ctest.
//
//   combination_demo DIR
//
// Writes DIR/view-LANG-table.png and DIR/view-LANG-graph.png (the upper right panel
// after an Actual what-if valuation of 100 shares, 10 calls, a future, a bond and an
// account) and DIR/page-LANG.png (the printed page's texts set in Liberation Mono at
// 10 points on 300 dpi, shown at a third of their size).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "app/catalogue.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_printout.h"
#include "combinations/combination_view.h"
#include "engines/bond_engine.h"
#include "engines/bond_slot.h"
#include "engines/combination_engine.h"
#include "engines/future_engine.h"
#include "engines/future_slot.h"
#include "main/startup.h"
#include "options/warrant_inputs.h"
#include "platform/scripted_platform.h"
#include "ui/draw.h"

namespace {

using namespace qv;

// A page that keeps its texts in an image.
class ImagePage final : public PrintJob {
 public:
  ImagePage() : image_(2480, 3508, QImage::Format_RGB32) { image_.fill(Qt::white); }
  bool start(const std::string&, const PrinterFont&, int) override { return true; }
  void text(int x, int y, const std::string& utf8) override {
    QPainter p(&image_);
    QFont f("Liberation Mono");
    f.setPixelSize(42);
    p.setFont(f);
    p.drawText(x, y + 42, QString::fromStdString(utf8));
  }
  void newPage() override {}  // the demo draws every page onto one picture
  void endPage() override {}
  void endJob() override {}
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

void build(AppState& s) {
  OptionRecord& o = s.optionSlots[0];
  o.securityName = "ACME";
  o.maturityMonth = 12;
  computeActualValues(s);
  FutureRecord& f = s.futureSlots[0];
  f.securityName = "FUT";
  f.spotPrice = 1000;
  f.futurePrice = 1010;
  f.futureComputeMode = FutureCompute::interest;
  f.interestRate = 0.06;
  f.maturityDay = 15;
  f.maturityMonth = 12;
  f.maturityYear = 2026;
  computeFutureFull(f, s.today());
  BondRecord& b = s.bondSlots[0];
  b.securityName = "BND";
  b.redemption = 100;
  b.couponPerYear = 5;
  b.bondComputeMode = BondCompute::yield;
  b.bondPrice = 101.5;
  b.maturityDay = 15;
  b.maturityMonth = 6;
  b.maturityYear = 2031;
  computeBondFull(b, s.today());
  CombinationRecord& c = s.combination;
  c.shareCount = 100;
  c.optionCount[0] = 10;
  c.futureCount[0] = -1;
  c.futureMarginPercent[0] = 10;
  c.bondAmount[0] = 4;
  c.accountAmount = -20000;
  c.accountRatePercent = 6;
  c.whatIfVolatilityChange = 5;
  c.whatIfRateChange = 1;
  c.whatIfWeeks = 8;
  s.finalOrActual = Valuation::actual;
  checkCombinationPositions(s);
  refreshCombinationCashFigures(s);
  valueCombinationNow(s);
  valueCombinationWhatIfNow(s);
}

// The panel as the screen draws it around the view.
void drawPanel(AppState& s) {
  Canvas& c = s.canvas;
  drawBackdrop(c, colour::yellow);
  c.setPenWidth(1);
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::lightGrey);
  c.filledBox(410, 1, 636, 19);
  c.setPen(colour::white);
  c.filledBox(410, 20, 636, 243);
  c.setPen(colour::black);
  c.outlineBox(410, 0, 636, 243);
  c.outlineBox(411, 0, 636, 244);
  drawText(c, 415, 2, s.text(TextTable::combination, 12), FontId::font13, colour::black,
           colour::lightGrey);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: combination_demo DIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string dir = argv[1];
  const char* languages[] = {"", "en", "de", "fr"};
  for (int language = 1; language <= 3; ++language) {
    ScriptedPlatform platform;
    platform.setNow({2026, 6, 15, 12, 0, 0});
    AppState s(platform);
    startUp(s);
    s.language = static_cast<Language>(language);
    loadLanguage(s.texts, static_cast<Language>(language), s.versionStamp);
    build(s);
    for (int view = 0; view < 2; ++view) {
      drawPanel(s);
      s.combinationView.combinationView = static_cast<CombinationDisplay>(view);
      s.combinationView.combinationViewDrawn.reset();
      refreshCombinationToggle(s);
      const std::string png =
          dir + "/view-" + languages[language] + (view == 0 ? "-table" : "-graph") + ".png";
      s.canvas.image().copy(380, 0, 258, 260).scaled(516, 520).save(QString::fromStdString(png));
      std::printf("%s\n", png.c_str());
    }
    ImagePage page;
    putRows(page, combinationPrintRows(s));
    const std::string png = dir + "/page-" + languages[language] + ".png";
    page.image().scaled(827, 1169, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QString::fromStdString(png));
    std::printf("%s\n", png.c_str());
  }
  return 0;
}
