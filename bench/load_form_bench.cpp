// Loading the demo window's description as the program does at start-up,
// from the bytes of demo/Form1.bin to a TForm1 with its components, their
// pictures and bound events, against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "Unit1.h"
#include "demo_description.h"
#include "ratio_reporter.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"

namespace {

void LoadForm1(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    TForm1 form(nullptr);
    stream::ReadInto(stream::ReadBinary(bytes), form, {false, "Form1.bin"});
    benchmark::DoNotOptimize(form.Letrix1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void CopyBytes(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    std::string copy = bytes;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // The timer the description holds needs an event loop to exist.
  QCoreApplication app(argc, argv);
  design::RegisterDesignClasses();
  const std::string bytes = bench::DemoBinary();
  std::cout << "demo/Form1.bin: " << bytes.size() << " bytes\n";
  benchmark::RegisterBenchmark("LoadForm1", LoadForm1, bytes);
  benchmark::RegisterBenchmark("CopyBytes", CopyBytes, bytes);
  return bench::RunAndCompare(argc, argv, {{"LoadForm1", "CopyBytes", 5.0}});
}
