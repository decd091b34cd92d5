// RenderTitle for the nine pictures of the demo window, against the same
// pictures drawn with QPainter, and against the floor: a bare FreeType loop
// over glyphs rasterised beforehand.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "demo_description.h"
#include "freetype_floor.h"
#include "qpainter_titles.h"
#include "ratio_reporter.h"

namespace {

void RenderTitles(benchmark::State& state, const std::vector<TLetrix*>& pictures) {
  for (auto _ : state)
    for (TLetrix* letrix : pictures) {
      letrix->RenderTitle(letrix);
      benchmark::DoNotOptimize(letrix->Picture()->Graphic());
    }
}

template <class Drawer>
void Draw(benchmark::State& state, const Drawer* drawer) {
  for (auto _ : state) benchmark::DoNotOptimize(drawer->DrawAll());
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's fonts need a GUI application; no display is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const design::Document document = bench::OpenDemoDesign();
  const std::vector<TLetrix*> pictures = bench::Pictures(document);
  const std::vector<bench::TitlePlan> plans = bench::PlansOf(pictures);
  const bench::QPainterTitles painter(plans);
  const bench::FreeTypeFloor floor(plans);
  benchmark::RegisterBenchmark("RenderTitle", RenderTitles, pictures);
  benchmark::RegisterBenchmark("QPainter", Draw<bench::QPainterTitles>, &painter);
  benchmark::RegisterBenchmark("FreeTypeFloor", Draw<bench::FreeTypeFloor>, &floor);
  return bench::RunAndCompare(argc, argv, {{"RenderTitle", "QPainter", 1.0}, {"RenderTitle", "FreeTypeFloor", 1.3}});
}
