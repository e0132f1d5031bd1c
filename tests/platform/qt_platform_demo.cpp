// A manual look at the real platform. Opens the window with a few boxes and texts and
// prints every event it gets until the window is closed or enough clicks have come.
//
//   qt_platform_demo [--clicks N] [--tall] [--alert] [--pause-close] [--keep-open]
//                    [--moves] [--print] [--clipboard]
//   qt_platform_demo --pdf PREFIX     test page to PREFIX-a4.pdf and PREFIX-letter.pdf
//
// --tall shows the 638 x 420 drawing area; --alert shows a three-button alert first;
// --pause-close pauses 3 s after the first click so a close request can arrive meanwhile;
// --keep-open prints close requests and goes on; --moves prints events without buttons;
// --print runs the print and font dialogs and prints the test page through them;
// --clipboard puts the drawing area on the clipboard.
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/qt_platform.h"

namespace {

using namespace qv;

// The four corner texts show how the job maps its page onto the sheet. At 300 dots to the inch,
// 2300 lies 7.67 inches across and 3200 lies 10.67 inches down, close to the far edges of an 8 by
// 11 inch page. The caller starts the job beforehand and ends the page afterwards.
void writeTestPage(PrintJob& job) {
  job.text(0, 0, "TOP LEFT");
  job.text(2300, 0, "TR");
  job.text(0, 3200, "BOTTOM LEFT");
  job.text(2300, 3200, "BR");
  job.text(600, 1500, "Quorvane test page: Übersicht, Résumé, 1234567890");
}

// Needs no window. The first job that cannot start ends the run with exit status 1, so a failure
// on A4 leaves the letter page unwritten.
int printTestPage(const std::string& prefix) {
  struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
  };
  for (const Paper paper : {Paper{"a4", QPageSize::A4}, Paper{"letter", QPageSize::Letter}}) {
    // Format, paper and file name are set before the job takes ownership, because this pointer is
    // empty after the move.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(paper.id));
    const std::string file = prefix + "-" + paper.name + ".pdf";
    printer->setOutputFileName(QString::fromStdString(file));
    QtPrintJob job(std::move(printer));
    const PrinterFont font;  // Courier 10
    // Points become dots: 10 points at 300 dots to the inch give 3000 / 72 = 41. Multiplying first
    // matters in whole numbers, as 10 / 72 alone would be 0.
    if (!job.start("DEMO", font, font.height * PrintJob::dotsPerInch / 72)) {
      std::fprintf(stderr, "cannot start the print job for %s\n", file.c_str());
      return 1;
    }
    writeTestPage(job);
    job.endPage();
    job.endJob();
    std::printf("%s: resolution %d dpi, scale %.4f device pixels per dot\n", file.c_str(),
                job.printer().resolution(), job.scale());
  }
  return 0;
}

// Paints from back to front. Pen, paper, fill style and pen width stay set on the canvas until
// changed, so the order of the calls counts.
void drawScreen(Canvas& c, int height) {
  c.setPen(colour::lightGrey);
  c.setPaper(colour::white);
  c.setFillStyle(FillStyle::checker);
  // Box corners are inclusive, hence the - 1: with a width of 638 the last column is 637.
  c.filledBox(0, 0, Canvas::width - 1, height - 1);
  c.setPen(colour::black);
  c.outlineBox(0, 0, Canvas::width - 1, height - 1);

  // Without this the coloured boxes would be filled with the checker pattern too.
  c.setFillStyle(FillStyle::solid);
  c.setPen(colour::red);
  c.filledBox(20, 20, 119, 69);
  c.setPen(colour::blue);
  c.filledBox(140, 20, 239, 69);
  c.setPen(colour::darkGreen);
  c.filledBox(260, 20, 359, 69);
  c.setPen(colour::black);
  c.setPenWidth(3);
  c.outlineBox(380, 20, 617, 69);
  c.setPenWidth(1);
  c.line(20, 100, 617, 100);

  c.setPen(colour::darkRed);
  // A text fills its cell with the paper colour before the letters are drawn, so this shows as a
  // grey strip behind the title.
  c.setPaper(colour::lightGrey);
  c.setFont(FontId::font20);
  c.text(20, 120, "Quorvane demo");
  c.setPen(colour::black);
  c.setPaper(colour::white);
  c.setFont(FontId::font13);
  c.text(20, 160, "Click anywhere: each click is printed and marked.");
  c.setFont(FontId::font11);
  c.text(20, 190, "font11: the window is fixed at 638 x 400 (x 420 with --tall).");
  c.setFont(FontId::font10);
  c.text(20, 210, "font10: bottom-right corner pixel is yellow.");
  c.setPen(colour::yellow);
  // Drawn last, over the outline. In the 400 high area it covers x 634 to 637 and y 396 to 399, so
  // a cut-off edge is easy to spot.
  c.filledBox(Canvas::width - 4, height - 4, Canvas::width - 1, height - 1);
}

}  // namespace

int main(int argc, char** argv) {
  // The count of clicks seen starts at 1 when compared, so -1 never matches and means no limit; so
  // does 0, which atoi also gives for a word.
  int clicks = -1;
  bool tall = false, showAlert = false, pauseClose = false, keepOpen = false,
       showMoves = false, viaDialogs = false, clipboard = false;
  std::string pdfPrefix;
  for (int i = 1; i < argc; ++i) {
    // An option that takes a value counts only when another argument follows, and the increment
    // skips that value. Unknown arguments are ignored.
    if (!std::strcmp(argv[i], "--clicks") && i + 1 < argc) clicks = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--pdf") && i + 1 < argc) pdfPrefix = argv[++i];
    else if (!std::strcmp(argv[i], "--tall")) tall = true;
    else if (!std::strcmp(argv[i], "--alert")) showAlert = true;
    else if (!std::strcmp(argv[i], "--pause-close")) pauseClose = true;
    else if (!std::strcmp(argv[i], "--keep-open")) keepOpen = true;
    else if (!std::strcmp(argv[i], "--moves")) showMoves = true;
    else if (!std::strcmp(argv[i], "--print")) viaDialogs = true;
    else if (!std::strcmp(argv[i], "--clipboard")) clipboard = true;
  }

  QtPlatform::prepareApplication();
  QApplication app(argc, argv);
  if (!pdfPrefix.empty()) return printTestPage(pdfPrefix);

  QtPlatform platform;
  Canvas& c = platform.canvas();
  if (!c.loadFonts(QUORVANE_FONT_DIR)) {
    std::fprintf(stderr, "fonts missing in %s\n", QUORVANE_FONT_DIR);
    return 1;
  }
  const Rect screen = platform.screenSize();
  const QScreen* qscreen = QGuiApplication::primaryScreen();
  std::printf("screen %d x %d, %.0f dpi, pixel ratio %.2f, scale factor %d, free memory %llu MiB\n",
              screen.width(), screen.height(), qscreen->physicalDotsPerInch(),
              qscreen->devicePixelRatio(), platform.scaleFactor(),
              static_cast<unsigned long long>(platform.freeMemory() >> 20));
  // The height is settled before drawing, since the outline and the yellow corner are placed from
  // it.
  if (tall) platform.setDrawingHeight(420);
  drawScreen(c, platform.drawingHeight());
  platform.openWindow("Quorvane");
  // Pausing runs the event loop, which gives the window time to appear before its frame is read.
  platform.pause(2);
  const Rect frame = platform.windowFrame();
  std::printf("frame %d,%d %d x %d\n", frame.left, frame.top, frame.width(), frame.height());
  std::fflush(stdout);

  if (viaDialogs) {
    std::unique_ptr<PrintJob> job = platform.printDialog();
    if (!job) {
      std::printf("print dialog cancelled\n");
    } else {
      // Cancelling the font dialog does not cancel the job; it goes on with the default font.
      const PrinterFont chosen = platform.printerFontDialog(*job, PrinterFont{}).value_or(PrinterFont{});
      std::printf("printer font %s %d weight %d%s\n", chosen.face.c_str(), chosen.height,
                  chosen.weight, chosen.italic ? " italic" : "");
      const bool started = job->start("DEMO", chosen, chosen.height * job->verticalDpi() / 72);
      std::printf("print job %s\n", started ? "started" : "failed to start");
      if (started) writeTestPage(*job);
      // Both calls are made even when the start failed: such a job draws nothing and still ends
      // normally.
      job->endPage();
      job->endJob();
    }
    std::fflush(stdout);
  }
  if (clipboard) {
    // The canvas image can be taller than the visible area, so the copy is cut to the current
    // drawing height.
    const QImage picture = c.image().copy(0, 0, Canvas::width, platform.drawingHeight());
    std::printf("clipboard %s\n", platform.putClipboard(picture, "Quorvane\t1.0\n") ? "holds the picture" : "refused");
    std::fflush(stdout);
  }

  if (showAlert) {
    // The bars separate text lines and button labels. Buttons count from 1 at the left, so "Print
    // table" answers 3, and Escape gives the default, here 1.
    const int pressed = platform.alert(AlertIcon::question,
                                       "Copy screen to Clipboard ?|or|Print detailed table ?", 1,
                                       "Cancel|Clipboard|Print table");
    std::printf("alert answered %d\n", pressed);
    std::fflush(stdout);
  }

  int seen = 0;
  for (;;) {
    const EventKind kind = platform.waitEvent();
    if (kind == EventKind::close) {
      std::printf("close\n");
      std::fflush(stdout);
      // From here on only the click limit can end the loop.
      if (keepOpen) continue;
      break;
    }
    if (kind == EventKind::repaint) {
      std::printf("repaint\n");
      std::fflush(stdout);
      continue;
    }
    // Position and buttons belong to the event just returned. They are read before any pause,
    // because a pause follows the mouse and changes them.
    const Point p = platform.mousePosition();
    const int buttons = platform.mouseButtons();
    // A move with a button still held is not caught here: it is marked and counted like a click.
    if (buttons == 0) {  // movement and releases
      if (showMoves) std::printf("move %d %d\n", p.x, p.y);
      continue;
    }
    const Rect f = platform.windowFrame();
    std::printf("click %d %d buttons %d (frame %d,%d %d x %d)\n", p.x, p.y, buttons, f.left, f.top,
                f.width(), f.height());
    std::fflush(stdout);
    // The buttons are a sum, so only the right button alone gives blue; right and left together
    // give red.
    c.setPen(buttons == button::right ? colour::blue : colour::red);
    c.setFillStyle(FillStyle::solid);
    c.filledBox(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
    if (pauseClose && seen == 0) {
      // A close request that arrives during the pause is kept, and the next wait reports it.
      platform.pause(55);  // about 3 s
      std::printf("pause over\n");
      std::fflush(stdout);
    } else {
      platform.pause(3);
    }
    if (++seen == clicks) break;
  }
  std::fflush(stdout);
  platform.closeWindow();
  return 0;
}
