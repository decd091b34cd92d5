// Loading the demo window's description as the program does at start-up,
// from the bytes of demo/Form1.bin to a TForm1 with its components, their
// pictures and bound events, against its floor: one walk over the stream
// that decodes each picture's BMP into pixels it owns; and
// resaving generated windows of many pictures, up to a million, whose time
// must grow with their number, not its square, with the peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "Unit1.h"
#include "demo_description.h"
#include "ratio_reporter.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include "walk_decode_floor.h"

namespace {

void LoadForm1(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    TForm1 form(nullptr);
    stream::ReadInto([&](stream::EntrySink& sink) { stream::ReadBinaryEntriesInPlace(bytes, sink); }, form,
                     {false, "Form1.bin"});
    benchmark::DoNotOptimize(form.Letrix1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void WalkAndDecode(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    const std::vector<bmp::Image> pictures = bench::WalkAndDecode(bytes);
    benchmark::DoNotOptimize(pictures.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// A text window of n pictures with a position and a Titre each.
std::string ManyPictures(int64_t n) {
  std::string text = "object Form1: TForm1\n";
  for (int64_t i = 1; i <= n; ++i)
    text += "  object Letrix" + std::to_string(i) + ": TLetrix\n    Left = " + std::to_string(i % 500) +
            "\n    Top = " + std::to_string(i % 700) + "\n    Titre = 'x" + std::to_string(i) + "'\n  end\n";
  return text + "end\n";
}

// The process's peak resident memory so far; the largest window runs last,
// so that its figure is its own.
void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void ResavePictures(benchmark::State& state, int64_t pictures) {
  const std::string text = ManyPictures(pictures);
  for (auto _ : state) {
    const design::Document doc = design::OpenDocument(text, "many.txt");
    benchmark::DoNotOptimize(design::SaveDocument(doc, design::Encoding::Text));
  }
  ReportPeakMemory(state);
}

}  // namespace

int main(int argc, char** argv) {
  // The timer the description holds needs an event loop to exist.
  QCoreApplication app(argc, argv);
  design::RegisterDesignClasses();
  const std::string bytes = bench::DemoBinary();
  std::cout << "demo/Form1.bin: " << bytes.size() << " bytes, " << bench::WalkAndDecode(bytes).size()
            << " pictures\n";
  benchmark::RegisterBenchmark("LoadForm1", LoadForm1, bytes);
  benchmark::RegisterBenchmark("WalkAndDecode", WalkAndDecode, bytes);
  benchmark::RegisterBenchmark("Resave1000Pictures", ResavePictures, 1000)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Resave100000Pictures", ResavePictures, 100000)->Unit(benchmark::kMillisecond);
  // About 87 MB of text: once is enough.
  benchmark::RegisterBenchmark("Resave1000000Pictures", ResavePictures, 1000000)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  // A hundred and a thousand times the pictures: linear is 100 and 1,000,
  // quadratic 10,000 and 1,000,000; the rest is the caches'.
  return bench::RunAndCompare(argc, argv,
                              {{"LoadForm1", "WalkAndDecode", 1.5},
                               {"Resave100000Pictures", "Resave1000Pictures", 200.0},
                               {"Resave1000000Pictures", "Resave1000Pictures", 2000.0}});
}
