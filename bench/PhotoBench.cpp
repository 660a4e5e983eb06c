// The board photograph: decoding the progressive JPEG of the form's picture record, and
// stretching it to the board picture's 499 x 498, in megapixels per second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "template.h"
#include "toolkit/Bitmap.h"
#include "toolkit/JPEGImage.h"

namespace {

const std::string& PhotoJpeg() {
  static const std::string jpeg = BoardPictureRecord().substr(15);  // after name and length
  return jpeg;
}

void SetRate(benchmark::State& state, double pixelsPerIteration) {
  state.counters["Mpx"] = benchmark::Counter(pixelsPerIteration * state.iterations() / 1e6,
                                             benchmark::Counter::kIsRate);
}

// 600 x 599 pixels decoded per iteration.
void BM_DecodePhoto(benchmark::State& state) {
  for (auto _ : state) {
    TJPEGImage image;
    image.LoadFromMemory(PhotoJpeg().data(), PhotoJpeg().size());
    benchmark::DoNotOptimize(image.Width());
  }
  SetRate(state, 600.0 * 599);
}
BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first paint's stretch: a freshly decoded picture drawn scaled to 499 x 498; the megapixels
// are the 499 x 498 drawn. (A repaint of part of the picture stretches only that part.)
void BM_StretchPhoto(benchmark::State& state) {
  TBitmap target;
  target.SetSize(499, 498);
  for (auto _ : state) {
    state.PauseTiming();
    TJPEGImage image;
    image.LoadFromMemory(PhotoJpeg().data(), PhotoJpeg().size());
    state.ResumeTiming();
    target.Canvas().StretchDraw(Rect(0, 0, 499, 498), &image);
  }
  SetRate(state, 499.0 * 498);
}
BENCHMARK(BM_StretchPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// Decode and stretch together, as the program's first paint of the board picture.
void BM_DecodeAndStretchPhoto(benchmark::State& state) {
  TBitmap target;
  target.SetSize(499, 498);
  for (auto _ : state) {
    TJPEGImage image;
    image.LoadFromMemory(PhotoJpeg().data(), PhotoJpeg().size());
    target.Canvas().StretchDraw(Rect(0, 0, 499, 498), &image);
  }
  SetRate(state, 600.0 * 599);
}
BENCHMARK(BM_DecodeAndStretchPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
