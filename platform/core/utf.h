#pragma once
// UTF-8 and UTF-16 as the stream's wide and UTF-8 strings need them: strict,
// so that decoding and re-encoding gives back the very same bytes.
#include <optional>
#include <string>
#include <string_view>

namespace stream {

inline bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u < 0xDC00; }
inline bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u < 0xE000; }

void AppendUtf8(std::string& out, char32_t cp);
void AppendUtf16(std::u16string& out, char32_t cp);
// One well-formed sequence at pos (shortest form, no surrogates); on success
// pos moves past it, otherwise pos is left alone.
std::optional<char32_t> NextUtf8(std::string_view bytes, size_t& pos);
bool IsUtf8(std::string_view bytes);
std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes);
// Fails on a surrogate that has no partner.
std::optional<std::string> Utf16ToUtf8(std::u16string_view units);
// Pairs of surrogates become one code point; a lone one is returned as is.
char32_t NextUtf16(std::u16string_view units, size_t& pos);

}  // namespace stream
