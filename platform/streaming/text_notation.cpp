/*
 * Holds the word lists and the tag table of the text notation, with the comparisons used on them.
 * Words and annotation names match through SameText, without regard to ASCII case. The checks are
 * separate: a keyword such as "end" also passes IsPlainIdentifier, so a caller that must tell them
 * apart asks both.
 */
#include <letrix/streaming/text_notation.h>

#include <algorithm>
#include <array>
#include <utility>

namespace stream {
namespace {

// Searched in both directions, by tag and by name. The size is written out and must follow the
// entries: one too few would leave a pair with an empty name that both searches reach.
constexpr std::array<std::pair<Tag, std::string_view>, 14> kAnnotations{{
    {Tag::Int8, "Int8"},
    {Tag::Int16, "Int16"},
    {Tag::Int32, "Int32"},
    {Tag::Int64, "Int64"},
    {Tag::Extended, "Extended"},
    {Tag::Single, "Single"},
    {Tag::Currency, "Currency"},
    {Tag::Date, "Date"},
    {Tag::Double, "Double"},
    {Tag::String, "String"},
    {Tag::LString, "LString"},
    {Tag::WString, "WString"},
    {Tag::Utf8String, "UTF8String"},
    {Tag::Ident, "Ident"},
}};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [text](std::string_view w) { return SameText(text, w); });
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Comparing sizes first keeps std::equal from running past the end of b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsPlainIdentifier(std::string_view text) {
  // True where a part must begin, which refuses a digit there: "A1.B" passes, while "A.1", "A..B",
  // "A." and the empty text do not.
  bool partStart = true;
  for (const char c : text) {
    if (c == '.' && !partStart) {
      partStart = true;
    } else if (IsLetter(c) || (IsDigit(c) && !partStart)) {
      partStart = false;
    } else {
      return false;
    }
  }
  return !partStart;
}

bool IsValueWord(std::string_view text) { return IsOneOf(text, {"True", "False", "nil", "Null"}); }

bool IsKeyword(std::string_view text) { return IsOneOf(text, {"object", "inherited", "inline", "end", "item"}); }

std::optional<std::string_view> AnnotationName(Tag tag) {
  for (const auto& [t, name] : kAnnotations)
    if (t == tag) return name;
  return std::nullopt;
}

std::optional<Tag> AnnotatedTag(std::string_view name) {
  for (const auto& [tag, n] : kAnnotations)
    if (SameText(n, name)) return tag;
  return std::nullopt;
}

}  // namespace stream
