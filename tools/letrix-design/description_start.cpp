/*
 * Judges from a stream's first bytes whether it can be a window description. Binary and Text each
 * compare the same bytes with the openings of their form and give a Verdict. CheckDescriptionStart
 * joins the two: one Possible accepts, else one Undecided asks for more, and two Impossible throw.
 * Nothing is kept between calls, so start has to begin at the stream's first byte each time.
 */
#include "description_start.h"

#include <string>

#include <letrix/core/exceptions.h>

namespace design {
namespace {

// The signatures of the binary form, bare and within a resource; what a
// text starts with (a byte order mark and blanks aside).
constexpr std::string_view kBinaryStarts[] = {"TPF0", std::string_view("\xFF\x0A\x00", 3)};
constexpr std::string_view kTextKeywords[] = {"object", "inherited", "inline"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What the message shows of a refused start.
constexpr size_t kShownBytes = 16;

enum class Verdict { Undecided, Possible, Impossible };

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether word (all of it read, or only its start) can be the keyword.
bool Begins(std::string_view keyword, std::string_view word, bool whole) {
  // The word obj passes while more letters may follow, but not once a space has ended it.
  if (word.size() > keyword.size() || (whole && word.size() != keyword.size())) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(word[i]) != keyword[i]) return false;
  return true;
}

Verdict Binary(std::string_view start) {
  for (const std::string_view signature : kBinaryStarts) {
    const size_t n = std::min(start.size(), signature.size());
    // Only the bytes both have are compared: TP agrees with TPF0 over n = 2 and stays Undecided.
    if (start.substr(0, n) == signature.substr(0, n))
      return n == signature.size() ? Verdict::Possible : Verdict::Undecided;
  }
  return Verdict::Impossible;
}

Verdict Text(std::string_view start) {
  const size_t mark = std::min(start.size(), kByteOrderMark.size());
  if (start.substr(0, mark) == kByteOrderMark.substr(0, mark)) {
    // An empty start, or a part of the mark such as EF BB, waits here for more.
    if (mark < kByteOrderMark.size()) return Verdict::Undecided;
    start.remove_prefix(mark);
  }
  size_t at = 0;
  while (at < start.size() && IsBlank(start[at])) ++at;
  size_t end = at;
  while (end < start.size() && IsLetter(start[end])) ++end;
  if (end == start.size() && end == at) return Verdict::Undecided;
  // A word is complete only once another byte follows it: object at the end of start is Undecided,
  // object and a space is Possible.
  const bool whole = end < start.size();
  for (const std::string_view keyword : kTextKeywords)
    if (Begins(keyword, start.substr(at, end - at), whole)) return whole ? Verdict::Possible : Verdict::Undecided;
  return Verdict::Impossible;
}

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes.substr(0, kShownBytes)) {
    if (!text.empty()) text += ' ';
    // Without the cast, a byte from 0x80 up would give a negative index where char is signed.
    text += kDigits[static_cast<unsigned char>(c) >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

}  // namespace

bool CheckDescriptionStart(std::string_view name, std::string_view start) {
  const Verdict binary = Binary(start), text = Text(start);
  if (binary == Verdict::Possible || text == Verdict::Possible) return true;
  if (binary == Verdict::Undecided || text == Verdict::Undecided) return false;
  throw EReadError(std::string(name) +
                   ": is no window description: one starts with TPF0 (binary) or with object, inherited or inline "
                   "(text), and this starts with the bytes " +
                   Hex(start));
}

}  // namespace design
