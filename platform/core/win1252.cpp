/*
 * Converts between Windows-1252 and UTF-8 by way of code points, with kHigh serving both
 * directions for the bytes 0x80 to 0x9F. Neither direction fails: malformed UTF-8 decodes as
 * U+FFFD, which has no Windows-1252 byte and so ends up as '?', like any other unmappable
 * character.
 */
#include "win1252.h"

#include <array>

namespace {
// 0x80..0x9F differ from Latin-1; 0 marks the five undefined codes, which map
// to the C1 control of the same value like the system's conversion does.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; a malformed byte decodes as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos++]);
  if (lead < 0x80) return lead;
  // The lead byte tells how many continuation bytes follow; -1 marks a stray continuation byte,
  // which is consumed alone.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so decoding resumes with it: C3 41 gives U+FFFD and then
    // 'A'. The bounds test must come first, as a sequence may be cut off at the end.
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  return cp;
}
}  // namespace

char32_t Win1252ToCodePoint(unsigned char c) {
  // Byte 0x80 takes entry 0, the euro sign U+20AC; outside this range the byte equals its code
  // point.
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
  return c;
}

unsigned char CodePointToWin1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<unsigned char>(cp);
  // The index gives the byte back: U+20AC at 0 becomes 0x80. Undefined codes hold their own value
  // in the table, so 0x81 also survives a round trip.
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string Win1252ToUtf8(std::string_view ansi) {
  std::string out;
  // Exact for pure ASCII only; other characters take two or three bytes and the string grows.
  out.reserve(ansi.size());
  // The cast to unsigned char keeps bytes from 0x80 up from turning negative where char is signed.
  for (char c : ansi) AppendUtf8(out, Win1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

AnsiString Utf8ToWin1252(std::string_view utf8) {
  AnsiString out;
  for (size_t pos = 0; pos < utf8.size();) out += static_cast<char>(CodePointToWin1252(NextCodePoint(utf8, pos)));
  return out;
}
