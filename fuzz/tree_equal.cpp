/*
 * Walks two object trees in step and returns a description of the first place where they differ,
 * or an empty optional when they agree. FirstDifference checks a node's own entry, then its
 * properties, then its children by calling itself. The Compare overloads handle what a property
 * holds, calling each other because a value can contain lists and collection items that contain
 * values again. Each level extends the path it was given, so the innermost mismatch returns with
 * its full location.
 */
#include "tree_equal.h"

#include <bit>
#include <cstdint>

namespace fuzz {
namespace {

using stream::CollectionItem;
using stream::ObjectNode;
using stream::Property;
using stream::Value;

using Difference = std::optional<std::string>;

// Declared ahead because the list overloads below call it, while its own definition calls them for
// nested lists and items.
Difference Compare(const Value& a, const Value& b, const std::string& path);

Difference Compare(const std::vector<Property>& a, const std::vector<Property>& b, const std::string& path) {
  if (a.size() != b.size())
    return path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " properties";
  // Properties are matched by index, so the same set in another order counts as a difference.
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string here = path + ": property " + std::to_string(i) + " (" + a[i].name + ")";
    if (a[i].name != b[i].name) return here + ": name vs " + b[i].name;
    if (auto d = Compare(a[i].value, b[i].value, here)) return d;
  }
  return {};
}

Difference Compare(const std::vector<Value>& a, const std::vector<Value>& b, const std::string& path) {
  if (a.size() != b.size())
    return path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " elements";
  for (size_t i = 0; i < a.size(); ++i)
    if (auto d = Compare(a[i], b[i], path + "[" + std::to_string(i) + "]")) return d;
  return {};
}

Difference Compare(const std::vector<CollectionItem>& a, const std::vector<CollectionItem>& b,
                   const std::string& path) {
  if (a.size() != b.size())
    return path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " items";
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string here = path + "<" + std::to_string(i) + ">";
    // Presence must agree before either order is dereferenced below; after this line, testing one
    // side is enough.
    if (a[i].order.has_value() != b[i].order.has_value()) return here + ": order present in one only";
    if (a[i].order)
      if (auto d = Compare(*a[i].order, *b[i].order, here + " order")) return d;
    if (auto d = Compare(a[i].properties, b[i].properties, here)) return d;
  }
  return {};
}

// Floats compare by their bits: a round trip must not turn -0 into 0.
Difference Compare(const Value& a, const Value& b, const std::string& path) {
  if (a.tag != b.tag) return path + ": tag " + std::to_string(int(a.tag)) + " vs " + std::to_string(int(b.tag));
  // All payload fields are compared whatever the tag says. Comparing bits also lets a NaN equal an
  // identical NaN, which a plain != would report as changed.
  if (a.integer != b.integer || a.bytes != b.bytes || a.wide != b.wide || a.extended != b.extended ||
      std::bit_cast<uint64_t>(a.real) != std::bit_cast<uint64_t>(b.real) || a.set != b.set)
    return path + ": value";
  if (auto d = Compare(a.list, b.list, path)) return d;
  return Compare(a.items, b.items, path);
}

}  // namespace

std::optional<std::string> FirstDifference(const ObjectNode& a, const ObjectNode& b) {
  const std::string path = a.name + ": " + a.className;
  if (a.flags != b.flags || a.className != b.className || a.name != b.name)
    return path + ": entry vs " + b.name + ": " + b.className + " (flags " + std::to_string(a.flags) + " vs " +
           std::to_string(b.flags) + ")";
  if (a.position.has_value() != b.position.has_value()) return path + ": child position present in one only";
  if (a.position)
    if (auto d = Compare(*a.position, *b.position, path + " position")) return d;
  if (auto d = Compare(a.properties, b.properties, path)) return d;
  if (a.children.size() != b.children.size())
    return path + ": " + std::to_string(a.children.size()) + " vs " + std::to_string(b.children.size()) + " children";
  // A nested result reads like "Form1: TForm / Button1: TButton: property 0 (Left): value".
  for (size_t i = 0; i < a.children.size(); ++i)
    if (auto d = FirstDifference(a.children[i], b.children[i])) return path + " / " + *d;
  return {};
}

}  // namespace fuzz
