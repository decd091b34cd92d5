/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The Next functions decode at pos and
 * advance it, the Append functions encode onto a string, and the whole-string conversions loop
 * over such a pair, giving up with nullopt at the first malformed sequence. Callers of the Next
 * functions must ensure that pos is within the input.
 */
#include <letrix/core/utf.h>

namespace stream {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  const int extra = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // U+20AC has extra 2: the lead is 0xE0 | 2 = E2, then shifts 6 and 0 give 82 and AC.
  out += static_cast<char>(kLead[extra] | (cp >> (6 * extra)));
  for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6) out += static_cast<char>(0x80 | ((cp >> shift) & 0x3F));
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
    return;
  }
  // What remains is 20 bits, ten for each surrogate: U+1F600 leaves 0xF600, giving D83D DE00.
  cp -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (cp >> 10));
  out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

std::optional<char32_t> NextUtf8(std::string_view bytes, size_t& pos) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  if (lead < 0x80) return bytes[pos++];
  const size_t extra = lead >= 0xC2 && lead < 0xE0   ? 1
                       : lead >= 0xE0 && lead < 0xF0 ? 2
                       : lead >= 0xF0 && lead < 0xF5 ? 3
                                                     : 0;
  // The lead and its extra bytes must all be there, so the loop below stays within bytes.
  if (extra == 0 || bytes.size() - pos <= extra) return std::nullopt;
  char32_t cp = lead & (0x3F >> extra);
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(bytes[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // The smallest value for each length refuses longer forms than needed: E0 80 80 decodes to 0,
  // below 0x800.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp)) return std::nullopt;
  pos += extra + 1;
  return cp;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) ++pos;
    else if (!NextUtf8(bytes, pos)) return false;
  }
  return true;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  for (size_t pos = 0; pos < bytes.size();) {
    const auto cp = NextUtf8(bytes, pos);
    if (!cp) return std::nullopt;
    AppendUtf16(out, *cp);
  }
  return out;
}

char32_t NextUtf16(std::u16string_view units, size_t& pos) {
  const char32_t unit = units[pos++];
  if (IsHighSurrogate(unit) && pos < units.size() && IsLowSurrogate(units[pos]))
    return 0x10000 + ((unit - 0xD800) << 10) + (units[pos++] - 0xDC00);
  return unit;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view units) {
  std::string out;
  for (size_t pos = 0; pos < units.size();) {
    const char32_t cp = NextUtf16(units, pos);
    // A joined pair is at least 0x10000, so a surrogate seen here had no partner.
    if (IsHighSurrogate(cp) || IsLowSurrogate(cp)) return std::nullopt;
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace stream
