/*
 * Decides the name and encoding for Save as; a known extension wins over the filter.
 */
#include "files/save_as_form.h"

#include <letrix/designing/file_target.h>

namespace designer {

SaveAsForm FormForSaveAs(const std::string& typed, design::Encoding filter) {
  const std::string extension = design::ExtensionOf(typed);
  if (extension == "txt" || extension == "bin") {
    const design::Encoding named = extension == "txt" ? design::Encoding::Text : design::Encoding::Binary;
    // A .txt name under the binary filter gives text, with the last field true to mark the
    // contradiction.
    return {typed, named, named != filter};
  }
  if (!extension.empty()) return {typed, filter, false};
  return {typed + (filter == design::Encoding::Text ? ".txt" : ".bin"), filter, false};
}

}  // namespace designer
