// Speed of whole-screen canvas work (638 x 420): the checkerboard fill, saving and
// restoring the whole image, and one short text. Runs on Qt's offscreen platform, which
// the canvas needs for its fonts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>

#include "platform/canvas.h"

namespace {

// filledBox and saveImage take inclusive corners, so the last column and row are one less than the
// size: 638 x 420 gives 637 and 419.
constexpr int kRight = qv::Canvas::width - 1;
constexpr int kBottom = qv::Canvas::fullHeight - 1;

void BM_CanvasCheckerFill(benchmark::State& state) {
  qv::Canvas canvas;
  canvas.setPen(qv::colour::red);
  canvas.setFillStyle(qv::FillStyle::checker);
  for (auto _ : state) {
    canvas.filledBox(0, 0, kRight, kBottom);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasCheckerFill);

void BM_CanvasSaveImage(benchmark::State& state) {
  qv::Canvas canvas;
  for (auto _ : state) {
    // The image is destroyed at the end of each pass, so its release is timed together with the
    // copying.
    qv::SavedImage saved = canvas.saveImage(0, 0, kRight, kBottom);
    benchmark::DoNotOptimize(saved);
  }
}
BENCHMARK(BM_CanvasSaveImage);

void BM_CanvasRestoreImage(benchmark::State& state) {
  qv::Canvas canvas;
  canvas.setPen(qv::colour::red);
  canvas.setFillStyle(qv::FillStyle::checker);
  // Filling and saving happen once, before the loop, so only the copying back is timed.
  canvas.filledBox(0, 0, kRight, kBottom);
  const qv::SavedImage saved = canvas.saveImage(0, 0, kRight, kBottom);
  for (auto _ : state) {
    canvas.restoreImage(0, 0, saved);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasRestoreImage);

void BM_CanvasText(benchmark::State& state) {
  qv::Canvas canvas;
  // Without fonts the benchmark reports an error and leaves before the loop, so no time is given
  // for text that could not be drawn.
  if (!canvas.loadFonts(QUORVANE_FONT_DIR)) {
    state.SkipWithError("fonts missing in " QUORVANE_FONT_DIR);
    return;
  }
  canvas.setFont(qv::FontId::font13);
  for (auto _ : state) {
    canvas.text(100, 100, "12345.67");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasText);

}  // namespace

int main(int argc, char** argv) {
  // The platform has to be set before QGuiApplication is constructed, because Qt reads the
  // variable then. A value already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt takes argc by reference and removes the arguments it knows, so the benchmark library sees
  // what is left. The object lives to the end of main and so outlasts every canvas.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
