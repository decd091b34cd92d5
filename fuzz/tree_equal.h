#pragma once
// Compares two value trees by content, leaving out where things were read,
// so that a round trip through a codec can be checked.
#include <optional>
#include <string>

#include <letrix/core/value_tree.h>

namespace fuzz {

// Empty when the trees hold the same content; else the path to the first
// difference ("Form1.Button1: property 3 (Caption): value").
std::optional<std::string> FirstDifference(const stream::ObjectNode& a, const stream::ObjectNode& b);

}  // namespace fuzz
