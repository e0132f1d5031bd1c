// A manual look at the warrant what-if view and the warrant printout in all three
// languages; not run by ctest.
//
//   warrant_print_demo DIR [FONT]
//
// For each language and for a call after a what-if calculation with expenses and a put
// after its actual values: the what-if view as DIR/whatif-LANG-CASE.png, and the page
// printed through the real QPrinter print job as DIR/print-LANG-CASE.pdf (A4, FONT at
// 10 points, Courier by default). Render the pages with pdftoppm and look at them.
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <memory>
#include <string>

#include "app/catalogue.h"
#include "main/startup.h"
#include "options/warrant_inputs.h"
#include "options/warrant_printout.h"
#include "options/warrant_whatif.h"
#include "platform/qt_platform.h"
#include "platform/scripted_platform.h"

namespace {

using namespace qv;

// The warrant screen's actual calculation, then optionally its what-if calculation.
void value(AppState& s, bool whatIf) {
  computeActualValues(s);
  if (whatIf) computeWhatIfValues(s);
}

bool printPdf(AppState& s, const std::string& file, const std::string& face) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setOutputFileName(QString::fromStdString(file));
  QtPrintJob job(std::move(printer));
  PrinterFont font;
  font.face = face;
  font.height = 10;
  if (!job.start("DEMO", font, font.height * PrintJob::dotsPerInch / 72)) return false;
  putRows(job, warrantPrintRows(s));
  job.endPage();
  job.endJob();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: warrant_print_demo DIR [FONT]\n");
    return 2;
  }
  QApplication app(argc, argv);
  const std::string dir = argv[1];
  const std::string face = argc > 2 ? argv[2] : "Courier";
  const char* languages[] = {"", "en", "de", "fr"};
  for (int language = 1; language <= 3; ++language) {
    for (const bool call : {true, false}) {
      ScriptedPlatform platform;
      AppState s(platform);
      startUp(s);
      s.language = static_cast<Language>(language);
      loadLanguage(s.texts, static_cast<Language>(language), s.versionStamp);
      OptionRecord& r = s.optionSlots[0];
      r.securityName = "ACME";
      r.maturityMonth = 12;
      if (call) {
        r.expensesPercent = 1.5;
        r.expensesFixed = 10;
        r.expensesMinimum = 25;
        r.whatIfVolatility = 25;
        r.whatIfInterestRate = 5.5;
        r.whatIfWeeks = 4;
      } else {
        r.optionType = OptionType::americanPut;
        r.underlyingPrice = 8500;
        r.strikePrice = 9000;
        r.warrantPrice = 700;
        r.dividend = 120.5;
      }
      value(s, call);
      const std::string name = std::string(languages[language]) + (call ? "-call" : "-put");
      try {
        runWarrantWhatIfTable(s);
      } catch (const ScriptEnd&) {
      }
      const std::string png = dir + "/whatif-" + name + ".png";
      s.canvas.image().copy(0, 0, Canvas::width, 400).save(QString::fromStdString(png));
      const std::string pdf = dir + "/print-" + name + ".pdf";
      if (!printPdf(s, pdf, face)) {
        std::fprintf(stderr, "cannot print %s\n", pdf.c_str());
        return 1;
      }
      std::printf("%s\n%s\n", png.c_str(), pdf.c_str());
    }
  }
  return 0;
}
