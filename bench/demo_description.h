#pragma once
// The demo window's description, as the benchmarks read it: designed from
// demo/Form1.txt with the design fonts, or built as demo/Form1.bin.
#include <string>
#include <vector>

#include <letrix/designing/design_host.h>

namespace bench {

// demo/Form1.txt opened for designing, with the design fonts in use.
design::Document OpenDemoDesign();

// The bytes of demo/Form1.bin, the description the program is built with.
std::string DemoBinary();

// The document's picture components, in stored order.
std::vector<TLetrix*> Pictures(const design::Document& document);

}  // namespace bench
