// Printed pages fit their paper: PRINT on the real platform (Qt's offscreen screen), its
// question box, print dialog and font dialog answered as a user would, the print dialog
// set to a PDF file on a paper, orientation and margins. poppler's pdftotext then gives
// every word's box on every page, and each must lie inside the printable area (the paper
// less the margins), with the page as large as that area allows; pdfinfo gives the job's
// name. The combination with every position and a what-if takes two pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/print_frame.h"
#include "bonds/bond_printout.h"
#include "combinations/combination_actions.h"
#include "combinations/combination_printout.h"
#include "combinations/combination_view.h"
#include "engines/bond_slot.h"
#include "engines/combination_engine.h"
#include "engines/future_slot.h"
#include "futures/future_printout.h"
#include "main/startup.h"
#include "options/warrant_inputs.h"
#include "options/warrant_printout.h"
#include "platform/qt_platform.h"
#include "support/qt_application.h"

namespace qv {
namespace {

struct Word {
  int page = 0;
  QRectF box;  // points, from the paper's top-left
  QString text;
};

struct Pdf {
  std::vector<QSizeF> pages;  // points
  std::vector<Word> words;
  QString title;
};

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString()
                  << " (poppler-utils installed?)";
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

Pdf readPdf(const QString& file) {
  Pdf pdf;
  const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  static const QRegularExpression tag(QStringLiteral(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      pdf.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
      continue;
    }
    const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
    const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
    pdf.words.push_back({static_cast<int>(pdf.pages.size()) - 1, QRectF(from, to), m.captured(7)});
  }
  const QString info = run(QStringLiteral("pdfinfo"), {file});
  static const QRegularExpression title(QStringLiteral(R"(^Title:\s*(.*)$)"), QRegularExpression::MultilineOption);
  pdf.title = title.match(info).captured(1).trimmed();
  return pdf;
}

// The program on the real platform; PRINT answered with "Print table", the print dialog
// with a PDF file on the given paper, the font dialog with its first choice.
class PageFit : public ::testing::Test {
 public:
  void SetUp() override {
    s = std::make_unique<AppState>(p);
    startUp(*s);
    ASSERT_TRUE(dir.isValid());
  }

  QString print(const PrintSource& source, const QPageLayout& paper, const QString& name) {
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        buttons.back()->click();  // "Print table"
      } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        QPrinter* printer = dialog->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        printer->setPageLayout(paper);
        dialog->done(QDialog::Accepted);
      } else if (auto* fonts = qobject_cast<QFontDialog*>(modal)) {
        static_cast<QDialog*>(fonts)->accept();
      }
    });
    answer.start(5);
    printOrCopy(*s, source);
    return file;
  }

  // Every word on every page inside the printable area, and the page as large as the
  // area allows: the 8 x 11 in frame or the widest line takes its whole width or height.
  void expectFits(const Pdf& pdf, const QPageLayout& paper, const std::string& what) {
    const QRectF printable = paper.paintRect(QPageLayout::Point);
    const QSizeF full = paper.fullRect(QPageLayout::Point).size();
    ASSERT_FALSE(pdf.pages.empty()) << what;
    for (const QSizeF& page : pdf.pages) {
      EXPECT_NEAR(page.width(), full.width(), 1) << what;
      EXPECT_NEAR(page.height(), full.height(), 1) << what;
    }
    // The scale in points a dot, from the heading at 100 and the rule below it at 150.
    const auto firstAt = [&](auto test) { return std::find_if(pdf.words.begin(), pdf.words.end(), test); };
    const auto heading = firstAt([](const Word& w) { return w.page == 0; });
    const auto isRule = [](const Word& w) { return w.text.startsWith(QStringLiteral("---")); };
    const auto rule = firstAt([&](const Word& w) { return w.page == 0 && isRule(w); });
    ASSERT_NE(rule, pdf.words.end()) << what;
    const double k = (rule->box.top() - heading->box.top()) / 50.0;
    ASSERT_GT(k, 0) << what;
    EXPECT_LE(k, 72.0 / 300 + 1e-6) << what << ": larger than true size";
    // Top-left to top-left: the heading and the rule start 200 dots in.
    EXPECT_NEAR(rule->box.left() - 200 * k, printable.left(), 0.5) << what;

    constexpr double slack = 0.25;  // points: rounding in the PDF and its reader
    const QRectF inside = printable.adjusted(-slack, -slack, slack, slack);
    double right = 0, bottom = 0;
    for (const Word& w : pdf.words) {
      EXPECT_TRUE(inside.contains(w.box)) << what << ": \"" << w.text.toStdString() << "\" on page " << w.page + 1
                                          << " at " << w.box.left() << "," << w.box.top() << " - " << w.box.right()
                                          << "," << w.box.bottom() << " outside " << printable.left() << ","
                                          << printable.top() << " - " << printable.right() << ","
                                          << printable.bottom();
      // A rule ends at the right edge of the 8 x 11 in page, within one of its signs
      // (which also tells that pdftotext, which leaves out what lies beyond the paper,
      // saw it whole).
      if (isRule(w)) {
        const double end = (w.box.right() - printable.left()) / k;
        const double sign = w.box.width() / static_cast<double>(w.text.size()) / k;
        EXPECT_LE(end, 2400 + 1) << what << ": a rule of " << w.text.size() << " on page " << w.page + 1;
        EXPECT_GT(end + sign, 2400 - 1) << what << ": a rule of " << w.text.size() << " on page " << w.page + 1;
      }
      right = std::max(right, w.box.right());
      bottom = std::max(bottom, w.box.bottom());
    }
    // As large as the area allows: the page, or a line beyond it, takes the whole width
    // or height, or the page is at true size.
    const bool fullWidth = 2400 * k > 0.99 * printable.width() || right > printable.right() - 0.01 * printable.width();
    const bool fullHeight =
        3300 * k > 0.99 * printable.height() || bottom > printable.bottom() - 0.01 * printable.height();
    EXPECT_TRUE(fullWidth || fullHeight || k > 72.0 / 300 - 1e-6)
        << what << ": the page takes " << right - printable.left() << " of " << printable.width() << " pt across and "
        << 3300 * k << " of " << printable.height() << " down";
  }

  // The worked call with a what-if calculation, maturing a year ahead.
  void warrant() {
    OptionRecord& r = s->optionSlots[0];
    r.securityName = "ACME";
    r.maturityYear = static_cast<std::int16_t>(s->todayYear + 1);
    r.expensesPercent = 1.5;
    r.expensesFixed = 10;
    r.expensesMinimum = 25;
    r.whatIfWeeks = 4;
    computeActualValues(*s);
    computeWhatIfValues(*s);
  }

  void bond() {
    BondRecord& b = s->bondSlots[0];
    b.securityName = "BUND36";
    b.maturityYear = static_cast<std::int16_t>(s->todayYear + 10);
    computeBondFull(b, s->today());
  }

  void future() {
    FutureRecord& f = s->futureSlots[0];
    f.securityName = "DAX";
    f.maturityYear = static_cast<std::int16_t>(s->todayYear + 1);
    f.expensesPercent = 0.5;
    computeFutureFull(f, s->today());
  }

  // 100 shares, 10 calls, two futures, two bonds, an account and a what-if: the table
  // runs onto a second page.
  void fullCombination() {
    warrant();
    for (int k = 0; k < 2; ++k) {
      FutureRecord& f = s->futureSlots[static_cast<std::size_t>(k)];
      f.securityName = "FUT";
      f.futurePrice = 1010;
      f.futureComputeMode = FutureCompute::interest;
      f.maturityYear = static_cast<std::int16_t>(s->todayYear + 1);
      computeFutureFull(f, s->today());
      BondRecord& b = s->bondSlots[static_cast<std::size_t>(k)];
      b.securityName = "BND";
      b.bondComputeMode = BondCompute::yield;
      b.bondPrice = 101.5;
      b.couponPerYear = 5;
      b.maturityYear = static_cast<std::int16_t>(s->todayYear + 5);
      computeBondFull(b, s->today());
      s->combination.futureCount[static_cast<std::size_t>(k)] = 1;
      s->combination.futureMarginPercent[static_cast<std::size_t>(k)] = 10;
      s->combination.bondAmount[static_cast<std::size_t>(k)] = 4;
    }
    s->finalOrActual = Valuation::actual;
    s->combination.shareCount = 100;
    s->combination.optionCount[0] = 10;
    s->combination.accountAmount = 2000;
    s->combination.accountRatePercent = 3;
    checkCombinationPositions(*s);
    refreshCombinationCashFigures(*s);
    valueCombinationNow(*s);
    s->combination.whatIfWeeks = 4;
    valueCombinationWhatIfNow(*s);
  }

  QtPlatform p;
  std::unique_ptr<AppState> s;
  QTemporaryDir dir;
};

QPageLayout paper(QPageSize::PageSizeId id, QPageLayout::Orientation o, double marginMm) {
  return QPageLayout(QPageSize(id), o, QMarginsF(marginMm, marginMm * 1.5, marginMm, marginMm * 1.5),
                     QPageLayout::Millimeter);
}

struct Paper {
  const char* name;
  QPageLayout layout;
};

const Paper papers[] = {
    {"A4", paper(QPageSize::A4, QPageLayout::Portrait, 10)},
    {"Letter", paper(QPageSize::Letter, QPageLayout::Portrait, 6.35)},
    {"A5", paper(QPageSize::A5, QPageLayout::Portrait, 12)},
    {"A4 landscape", paper(QPageSize::A4, QPageLayout::Landscape, 10)},
    {"Letter landscape", paper(QPageSize::Letter, QPageLayout::Landscape, 0)},
    {"A5 landscape", paper(QPageSize::A5, QPageLayout::Landscape, 5)},
};

TEST_F(PageFit, EveryPrintoutOnEveryPaper) {
  struct Printout {
    const char* name;
    void (PageFit::*setUp)();
    PrintSource source;
    const char* job;
    std::size_t pages;
  };
  const Printout printouts[] = {
      {"warrant", &PageFit::warrant, warrantPrint, "ACME", 1},
      {"bond", &PageFit::bond, bondPrint, "BUND36", 1},
      {"future", &PageFit::future, futurePrint, "DAX", 1},
      {"combination", &PageFit::fullCombination, combinationPrint, "Actual-Combination", 2},
  };
  for (const Printout& printout : printouts) {
    (this->*printout.setUp)();
    for (const Paper& sheet : papers) {
      const std::string what = std::string(printout.name) + " on " + sheet.name;
      const Pdf pdf = readPdf(print(printout.source, sheet.layout, QString::fromLatin1(what).replace(' ', '-')));
      EXPECT_EQ(pdf.pages.size(), printout.pages) << what;
      EXPECT_GT(pdf.words.size(), 50u) << what;
      EXPECT_EQ(pdf.title.toStdString(), printout.job) << what;
      expectFits(pdf, sheet.layout, what);
      // The last words of the page are there: the combination's block on its second
      // page, the others' basis line.
      if (printout.pages == 2) {
        const bool block = std::any_of(pdf.words.begin(), pdf.words.end(), [](const Word& w) {
          return w.page == 1 && w.text == QStringLiteral("Break-even:");
        });
        EXPECT_TRUE(block) << what;
      }
    }
  }
}

// German and French labels are longer, and a 12 point font wider: still inside, on the
// paper of most of Europe and on the smallest.
TEST_F(PageFit, OtherLanguagesAndALargerFont) {
  s->printerFont = PrinterFont{"Liberation Mono", 12, 400, false};
  for (const Language language : {Language::german, Language::french}) {
    s->language = language;
    loadLanguage(s->texts, language, s->versionStamp);
    fullCombination();
    for (const Paper& sheet : {papers[0], papers[2]}) {
      const std::string what = std::string(language == Language::german ? "German" : "French") + " on " + sheet.name;
      const Pdf pdf = readPdf(print(combinationPrint, sheet.layout, QString::fromLatin1(what).replace(' ', '-')));
      EXPECT_EQ(pdf.pages.size(), 2u) << what;
      EXPECT_EQ(pdf.title, QString::fromStdString(s->text(Combination::actualCombination))) << what;
      expectFits(pdf, sheet.layout, what);
    }
    warrant();
    const Pdf pdf = readPdf(print(warrantPrint, papers[0].layout, QStringLiteral("warrant-%1").arg(int(language))));
    expectFits(pdf, papers[0].layout, "warrant in another language");
  }
}

}  // namespace
}  // namespace qv
