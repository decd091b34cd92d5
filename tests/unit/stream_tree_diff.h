#pragma once
// Compares two form trees by content (not by where they were read from) and
// names the first difference, so a failing round trip says what was lost.
#include <string>

#include <letrix/core/value_tree.h>

namespace streamtest {

// Empty when the trees hold the same objects, properties and tagged values.
std::string FirstDifference(const stream::ObjectNode& a, const stream::ObjectNode& b);
std::string FirstDifference(const stream::Value& a, const stream::Value& b);

// Empty when they hold the same values whatever tags hold them: the same
// integers, the same characters, the same numbers (a Double and an Extended
// of equal value), as the text form's own notations carry them.
std::string FirstDifferenceInMeaning(const stream::ObjectNode& a, const stream::ObjectNode& b);

}  // namespace streamtest
