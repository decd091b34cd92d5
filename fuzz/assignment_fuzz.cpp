// The tool's PROP=VALUE arguments, one a line, applied in turn to a new
// picture component in the designing state, so that every accepted value
// renders. A bad argument must end as one of the platform's errors. The
// picture sits in a parent, as on a window, so that moving, aligning and
// invalidating reach the parent too.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <letrix/controls/control.h>
#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  TWinControl parent(nullptr);
  parent.SetBounds(0, 0, 400, 300);
  const auto letrix = design::NewLetrix();
  letrix->SetParent(&parent);
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    try {
      design::ApplyAssignment(*letrix, std::string(input.substr(start, end - start)));
    } catch (const Exception&) {
      // Refused, as the tool would report it; the next line still applies.
    }
    start = end + 1;
  }
  return 0;
}
