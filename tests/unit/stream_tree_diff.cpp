#include "stream_tree_diff.h"

#include <bit>

namespace streamtest {
namespace {

using stream::CollectionItem;
using stream::ObjectNode;
using stream::Property;
using stream::Tag;
using stream::Value;

template <class T, class Compare>
std::string CompareEach(const std::vector<T>& a, const std::vector<T>& b, const std::string& what, Compare compare) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (std::string d = compare(a[i], b[i]); !d.empty()) return what + " " + std::to_string(i) + ": " + d;
  if (a.size() != b.size()) return what + " count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  return {};
}

std::string CompareProperties(const std::vector<Property>& a, const std::vector<Property>& b) {
  return CompareEach(a, b, "property", [](const Property& x, const Property& y) {
    if (x.name != y.name) return "name '" + x.name + "' vs '" + y.name + "'";
    const std::string d = FirstDifference(x.value, y.value);
    return d.empty() ? d : x.name + ": " + d;
  });
}

std::string CompareItems(const std::vector<CollectionItem>& a, const std::vector<CollectionItem>& b) {
  return CompareEach(a, b, "item", [](const CollectionItem& x, const CollectionItem& y) {
    if (x.order.has_value() != y.order.has_value()) return std::string("order present in one only");
    if (x.order) {
      if (std::string d = CompareEach(*x.order, *y.order, "order", [](const Value& p, const Value& q) {
            return FirstDifference(p, q);
          });
          !d.empty())
        return d;
    }
    return CompareProperties(x.properties, y.properties);
  });
}

std::string Differs(const std::string& what) { return what + " differs"; }

}  // namespace

std::string FirstDifference(const Value& a, const Value& b) {
  if (a.tag != b.tag)
    return "tag " + std::to_string(static_cast<int>(a.tag)) + " vs " + std::to_string(static_cast<int>(b.tag));
  if (a.integer != b.integer) return "integer " + std::to_string(a.integer) + " vs " + std::to_string(b.integer);
  if (a.bytes != b.bytes) return "bytes '" + a.bytes.substr(0, 60) + "' vs '" + b.bytes.substr(0, 60) + "'";
  if (a.wide != b.wide) return Differs("wide text");
  if (a.extended != b.extended) return Differs("extended");
  if (std::bit_cast<uint64_t>(a.real) != std::bit_cast<uint64_t>(b.real)) return Differs("real");
  if (a.set != b.set) return Differs("set");
  if (std::string d = CompareEach(a.list, b.list, "element", [](const Value& x, const Value& y) {
        return FirstDifference(x, y);
      });
      !d.empty())
    return d;
  return CompareItems(a.items, b.items);
}

std::string FirstDifference(const ObjectNode& a, const ObjectNode& b) {
  const std::string here = "object " + a.name + ": " + a.className;
  if (a.className != b.className || a.name != b.name) return here + " vs " + b.name + ": " + b.className;
  if (a.flags != b.flags) return here + ": " + Differs("flags");
  if (a.position.has_value() != b.position.has_value()) return here + ": position present in one only";
  if (a.position)
    if (std::string d = FirstDifference(*a.position, *b.position); !d.empty()) return here + ": position " + d;
  if (std::string d = CompareProperties(a.properties, b.properties); !d.empty()) return here + ": " + d;
  if (std::string d = CompareEach(a.children, b.children, "child",
                                  [](const ObjectNode& x, const ObjectNode& y) { return FirstDifference(x, y); });
      !d.empty())
    return here + ": " + d;
  return {};
}

}  // namespace streamtest
