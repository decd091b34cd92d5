/*
 * Collects both outputs in string streams and drops added font directories, so they cannot affect
 * later runs.
 */
#include "tool_in_process.h"

#include <sstream>

#include <letrix/graphics/text_engine.h>
#include "verbs.h"

VerbsRun RunVerbs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = design::Run(args, out, err);
  text::RemoveAddedFontDirectories();
  return {status, out.str(), err.str()};
}
