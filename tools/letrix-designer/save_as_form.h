#pragma once
// Which form Save as writes: the name's .txt or .bin decides, as for the
// command-line tool; a name without a suffix takes the filter's.
#include <string>

#include <letrix/designing/design_host.h>

namespace designer {

struct SaveAsForm {
  std::string path;  // as typed, with the filter's suffix when it had none
  design::Encoding encoding;
  bool contradictsFilter;  // the name says the other form than the filter picked
};

SaveAsForm FormForSaveAs(const std::string& typed, design::Encoding filter);

}  // namespace designer
