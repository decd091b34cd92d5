/*
 * Walks two trees side by side and returns a description of the first mismatch, or an empty string
 * when there is none. Objects lead to properties, properties to values, and values back to nested
 * lists and items, with each level putting its own place in front of what the level below reports.
 * The Compare mode is handed down unchanged through the whole walk: Tags compares values as
 * stored, while Meaning first rewrites both sides into a common form. An empty string means equal
 * at every level, so a prefix may be added only to a non-empty result.
 */
#include "stream_tree_diff.h"

#include <bit>

#include <letrix/core/utf.h>
#include <letrix/core/win1252.h>
#include <letrix/streaming/float_payload.h>

namespace streamtest {
namespace {

using stream::CollectionItem;
using stream::ObjectNode;
using stream::Property;
using stream::Tag;
using stream::Value;

enum class Compare { Tags, Meaning };

std::string Differs(const std::string& what) { return what + " differs"; }

template <class T, class Item>
std::string CompareEach(const std::vector<T>& a, const std::vector<T>& b, const std::string& what, Item compare) {
  // The shared part is compared before the counts, so an element lost in the middle is reported
  // where the lists first diverge. Lists 1, 2 and 1, 2, 3 agree on both shared elements and give
  // "count 2 vs 3".
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (std::string d = compare(a[i], b[i]); !d.empty()) return what + " " + std::to_string(i) + ": " + d;
  if (a.size() != b.size()) return what + " count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  return {};
}

std::u16string Units(std::string_view ansi) {
  std::u16string units;
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (const char c : ansi) stream::AppendUtf16(units, Win1252ToCodePoint(static_cast<unsigned char>(c)));
  return units;
}

// What a value means to a reader of the format: integers in the smallest
// tag, strings as their characters, Doubles as Extendeds.
Value Meaning(const Value& value) {
  Value out = value;
  // Integer picks the tag from the number alone, so a 5 stored as Int32 and one stored as Int8
  // come out alike.
  if (value.IsInteger()) return Value::Integer(value.integer);
  if (value.tag == Tag::String || value.tag == Tag::LString || value.tag == Tag::Utf8String) {
    const auto utf8 = value.tag == Tag::Utf8String ? stream::Utf8ToUtf16(value.bytes) : std::nullopt;
    out.tag = Tag::WString;
    out.wide = utf8 ? *utf8 : Units(value.bytes);  // bytes that are not UTF-8 stay bytes
    out.bytes.clear();
  } else if (value.tag == Tag::Double) {
    out.tag = Tag::Extended;
    stream::SetExtendedValue(out, value.real);
    // The number now lives in extended; a leftover real would still be compared by CompareTagged.
    out.real = 0;
  }
  return out;
}

// Declared ahead because values, items and properties call each other in a cycle.
std::string CompareValues(const Value& a, const Value& b, Compare how);

std::string CompareProperties(const std::vector<Property>& a, const std::vector<Property>& b, Compare how) {
  return CompareEach(a, b, "property", [how](const Property& x, const Property& y) {
    if (x.name != y.name) return "name '" + x.name + "' vs '" + y.name + "'";
    const std::string d = CompareValues(x.value, y.value, how);
    return d.empty() ? d : x.name + ": " + d;
  });
}

std::string CompareItems(const std::vector<CollectionItem>& a, const std::vector<CollectionItem>& b, Compare how) {
  return CompareEach(a, b, "item", [how](const CollectionItem& x, const CollectionItem& y) {
    // Spelled as std::string because all returns of the lambda must deduce to the same type.
    if (x.order.has_value() != y.order.has_value()) return std::string("order present in one only");
    if (x.order) {
      if (std::string d = CompareEach(*x.order, *y.order, "order",
                                      [how](const Value& p, const Value& q) { return CompareValues(p, q, how); });
          !d.empty())
        return d;
    }
    return CompareProperties(x.properties, y.properties, how);
  });
}

std::string CompareTagged(const Value& a, const Value& b, Compare how) {
  if (a.tag != b.tag)
    return "tag " + std::to_string(static_cast<int>(a.tag)) + " vs " + std::to_string(static_cast<int>(b.tag));
  if (a.integer != b.integer) return "integer " + std::to_string(a.integer) + " vs " + std::to_string(b.integer);
  // Whole contents are compared; only the message is cut to 60 bytes a side, so two long values
  // may print alike.
  if (a.Data() != b.Data())
    return "bytes '" + std::string(a.Data().substr(0, 60)) + "' vs '" + std::string(b.Data().substr(0, 60)) + "'";
  if (a.wide != b.wide) return Differs("wide text");
  if (a.extended != b.extended) return Differs("extended");
  // Comparing bits lets a NaN match an identical NaN and tells 0.0 from -0.0, which == would not.
  if (std::bit_cast<uint64_t>(a.real) != std::bit_cast<uint64_t>(b.real)) return Differs("real");
  if (a.set != b.set) return Differs("set");
  if (std::string d = CompareEach(a.list, b.list, "element",
                                  [how](const Value& x, const Value& y) { return CompareValues(x, y, how); });
      !d.empty())
    return d;
  return CompareItems(a.items, b.items, how);
}

std::string CompareValues(const Value& a, const Value& b, Compare how) {
  // Only this level is rewritten here; list elements and item properties come back through this
  // function and are rewritten in their turn.
  return how == Compare::Tags ? CompareTagged(a, b, how) : CompareTagged(Meaning(a), Meaning(b), how);
}

std::string CompareObjects(const ObjectNode& a, const ObjectNode& b, Compare how) {
  const std::string here = "object " + a.name + ": " + a.className;
  if (a.className != b.className || a.name != b.name) return here + " vs " + b.name + ": " + b.className;
  if (a.flags != b.flags) return here + ": " + Differs("flags");
  if (a.position.has_value() != b.position.has_value()) return here + ": position present in one only";
  if (a.position)
    if (std::string d = CompareValues(*a.position, *b.position, how); !d.empty()) return here + ": position " + d;
  if (std::string d = CompareProperties(a.properties, b.properties, how); !d.empty()) return here + ": " + d;
  // Children are matched by index, so the same children in another order count as a difference.
  if (std::string d =
          CompareEach(a.children, b.children, "child",
                      [how](const ObjectNode& x, const ObjectNode& y) { return CompareObjects(x, y, how); });
      !d.empty())
    return here + ": " + d;
  return {};
}

}  // namespace

std::string FirstDifference(const Value& a, const Value& b) { return CompareValues(a, b, Compare::Tags); }

std::string FirstDifference(const ObjectNode& a, const ObjectNode& b) { return CompareObjects(a, b, Compare::Tags); }

std::string FirstDifferenceInMeaning(const ObjectNode& a, const ObjectNode& b) {
  return CompareObjects(a, b, Compare::Meaning);
}

}  // namespace streamtest
