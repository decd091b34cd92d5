// Loading the demo window's description, from its bytes to components with
// their pictures, against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "demo_description.h"
#include "ratio_reporter.h"

namespace {

void LoadDescription(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    design::Document document = design::OpenDocument(bytes, "Form1.bin");
    benchmark::DoNotOptimize(document.root.get());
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
  const bench::Description description = bench::DemoBinary();
  std::cout << "description: " << description.origin << ", " << description.bytes.size() << " bytes\n";
  benchmark::RegisterBenchmark("LoadForm1", LoadDescription, description.bytes);
  benchmark::RegisterBenchmark("CopyBytes", CopyBytes, description.bytes);
  return bench::RunAndCompare(argc, argv, {{"LoadForm1", "CopyBytes", 5.0}});
}
