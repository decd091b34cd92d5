#pragma once
// The demo window's description, as the benchmarks read it: designed from
// demo/Form1.txt with the design fonts, or built as demo/Form1.bin.
#include <string>
#include <vector>

#include "design_host.h"

namespace bench {

// demo/Form1.txt opened for designing, with the design fonts in use.
design::Document OpenDemoDesign();

struct Description {
  std::string bytes;
  std::string origin;  // where the bytes came from, for the report
};
// demo/Form1.bin when it has been built; until then the same description
// made here from the nine pictures rendered from demo/Form1.txt.
Description DemoBinary();

// The document's picture components, in stored order.
std::vector<TLetrix*> Pictures(const design::Document& document);

}  // namespace bench
