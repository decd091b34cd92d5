/*
 * Turns names, values and messages into text fit for a terminal. Quote and TerminalSafe both walk
 * their input by PrintableLength: a non-zero length is copied as one character, while 0 sends a
 * single byte through Escaped and the walk resumes at the next byte. Long input is cut by
 * HeadAndTail before it is escaped, so that a cut cannot split an escape sequence or leave a quote
 * open.
 */
#include <letrix/core/quoted_name.h>

#include <cstdio>
#include <utility>

namespace {

// The view leaves out the literal's closing NUL, so a zero byte is not plain.
bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("%+,-./:=@_").find(static_cast<char>(c)) != std::string_view::npos;
}

// The length of the printable UTF-8 character at the start of text, 0 for
// a control or invalid byte.
size_t PrintableLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x20 || c == 0x7F) return 0;
  if (c < 0x80) return 1;
  const size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (length == 0 || text.size() < length) return 0;
  // Keeps the lead byte's payload bits: the mask is 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
  unsigned code = c & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Length 2 needs no test here, as the leads 0xC0 and 0xC1 already gave 0. E0 80 80 decodes to 0,
  // below 0x800, and is refused.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool invalid = overlong || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000);
  const bool control = code >= 0x80 && code < 0xA0;  // C1, which terminals act on
  return invalid || control ? 0 : length;
}

std::string Escaped(unsigned char c) {
  switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case 0x1B: return "\\E";
    default: {
      char octal[8];
      // Three digits even for small values, so that a digit following in the text is not taken for
      // part of the escape: 1 gives \001.
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
      return octal;
    }
  }
}

std::string Quote(std::string_view name, bool always) {
  bool plain = !name.empty() && !always;
  for (const char c : name) plain = plain && IsPlain(static_cast<unsigned char>(c));
  if (plain) return std::string(name);
  std::string quoted;
  // Escapes stand in their own $'...', so plain runs are closed before them and reopened after: a,
  // line break, b gives 'a'$'\n''b'.
  bool open = false;  // inside '...'
  for (size_t at = 0; at < name.size();) {
    const size_t length = PrintableLength(name.substr(at));
    if (length == 0) {
      quoted += open ? "'$'" : "$'";
      quoted += Escaped(static_cast<unsigned char>(name[at++])) + "'";
      open = false;
      continue;
    }
    if (!open) quoted += '\'';
    open = true;
    // A shell has no escape within single quotes, so the quote is closed, \' added and the quote
    // reopened: it's gives 'it'\''s'.
    if (name[at] == '\'') quoted += "'\\''";
    else quoted.append(name.substr(at, length));
    at += length;
  }
  // After a final escape nothing is open and nothing is added; an empty name still gives ''.
  if (open || quoted.empty()) quoted += quoted.empty() ? "''" : "'";
  return quoted;
}

// Where text is cut to keep about keep bytes: its head and its tail, each
// at a character boundary.
std::pair<std::string_view, std::string_view> HeadAndTail(std::string_view text, size_t keep) {
  const auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  // Needs keep <= text.size(), which both callers check first, or tailStart would wrap around.
  size_t headEnd = keep / 2, tailStart = text.size() - keep / 2;
  while (headEnd > 0 && continues(headEnd)) --headEnd;
  while (tailStart < text.size() && continues(tailStart)) ++tailStart;
  return {text.substr(0, headEnd), text.substr(tailStart)};
}

std::string Bounded(std::string_view name, bool always) {
  if (name.size() <= kMaxQuotedBytes) return Quote(name, always);
  const auto [head, tail] = HeadAndTail(name, kMaxQuotedBytes);
  // Of 2000 bytes the first 512 and those from 1488 on are kept, give or take a split character.
  // Each half is quoted by itself, so one may stay bare while the other is quoted.
  return Quote(head, always) + "..." + Quote(tail, always) + " (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace

std::string QuotedName(std::string_view name) { return Bounded(name, false); }

std::string QuotedValue(std::string_view value) { return Bounded(value, true); }

std::string TerminalSafe(std::string_view text) {
  std::string safe;
  for (size_t at = 0; at < text.size();) {
    const size_t length = PrintableLength(text.substr(at));
    if (length > 0) {
      safe.append(text.substr(at, length));
      at += length;
    } else {
      const char c = text[at++];
      safe += c == '\n' || c == '\t' ? std::string(1, c) : Escaped(static_cast<unsigned char>(c));
    }
  }
  return safe;
}

std::string BoundedMessage(std::string_view message) {
  if (message.size() <= kMaxMessageBytes) return TerminalSafe(message);
  // The bound counts bytes before escaping, which may lengthen either half.
  const auto [head, tail] = HeadAndTail(message, kMaxMessageBytes);
  return TerminalSafe(head) + " [... " + std::to_string(message.size() - head.size() - tail.size()) +
         " bytes left out ...] " + TerminalSafe(tail);
}
