/*
 * Holds a string literal as raw bytes plus codes at ascending raw offsets, and decodes it to
 * Windows-1252 or UTF-16. ForEachPart walks both in written order, and the encoding check and both
 * decoders build on it. RawIsUtf8 settles the encoding for the whole string, so Decode and Wide
 * read the raw bytes alike.
 */
#include <letrix/streaming/text_string.h>

#include <algorithm>

#include <letrix/core/utf.h>
#include <letrix/core/win1252.h>

namespace stream {
namespace {

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// CodePointToWin1252 gives '?' for a character with no byte, so only a real '?' may map to it.
bool HasWin1252Byte(char32_t cp) { return CodePointToWin1252(cp) != '?' || cp == '?'; }

// Valid UTF-8 whose every character Windows-1252 has: text typed in UTF-8
// into a legacy file. Legacy bytes that pass for UTF-8 by chance decode to
// other characters (GBK's CA B1 to U+02B1).
bool IsUtf8WithinWin1252(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const auto cp = NextUtf8(bytes, pos);
    if (!cp || !HasWin1252Byte(*cp)) return false;
  }
  return true;
}

char32_t CodeCharacter(char32_t code) {
  return code >= 0x80 && code < 0xA0 ? Win1252ToCodePoint(static_cast<unsigned char>(code)) : code;
}

void AppendCharacter(StringChars& out, char32_t cp) {
  if (HasWin1252Byte(cp)) out.ansi += static_cast<char>(CodePointToWin1252(cp));
  else out.ansiOk = false;
}

}  // namespace

void TextString::Append(const TextString& other) {
  // Offsets are shifted by the length before FRaw grows: appending 'c'#13 to 'ab' moves the code
  // from 1 to 3.
  for (const auto& [at, code] : other.FCodes) FCodes.emplace_back(FRaw.size() + at, code);
  FRaw += other.FRaw;
}

template <class Raw, class Code>
void TextString::ForEachPart(Raw raw, Code code) const {
  size_t done = 0;
  for (const auto& [at, n] : FCodes) {
    // Adjacent codes share an offset and have no stretch between them: 'a'#13#10'b' has both codes
    // at 1 and gives a, 13, 10, b.
    if (at > done) raw(std::string_view(FRaw).substr(done, at - done));
    code(n);
    done = at;
  }
  if (done < FRaw.size()) raw(std::string_view(FRaw).substr(done));
}

// A character cannot run across a #n code, so each stretch is checked alone.
bool TextString::RawIsUtf8() const {
  if (FFileIsUtf8 || IsAscii(FRaw)) return true;
  bool utf8 = true;
  ForEachPart([&](std::string_view stretch) { utf8 = utf8 && IsUtf8WithinWin1252(stretch); }, [](char32_t) {});
  return utf8;
}

StringChars TextString::Decode() const {
  StringChars out;
  if (FCodes.empty() && IsAscii(FRaw)) {
    out.ansi = FRaw;
    return out;
  }
  const bool utf8 = RawIsUtf8();
  out.ansi.reserve(FRaw.size() + FCodes.size());
  ForEachPart(
      [&](std::string_view stretch) {
        if (!utf8) {
          out.ansi += stretch;
          return;
        }
        // Dereferenced unchecked: either RawIsUtf8 has tested the bytes or FFileIsUtf8 vouches for
        // them, so that flag may be set only when they are valid UTF-8.
        for (size_t pos = 0; pos < stretch.size();) AppendCharacter(out, *NextUtf8(stretch, pos));
      },
      [&](char32_t code) { AppendCharacter(out, CodeCharacter(code)); });
  // Decoded afresh from the raw parts, since ansi has already lost the characters without a byte.
  if (!out.ansiOk) out.wide = Wide();
  return out;
}

std::u16string TextString::Wide() const {
  const bool utf8 = RawIsUtf8();
  std::u16string wide;
  wide.reserve(FRaw.size() + FCodes.size());
  ForEachPart(
      [&](std::string_view stretch) {
        for (size_t pos = 0; pos < stretch.size();) {
          if (utf8) AppendUtf16(wide, *NextUtf8(stretch, pos));
          else AppendUtf16(wide, Win1252ToCodePoint(static_cast<unsigned char>(stretch[pos++])));
        }
      },
      [&](char32_t code) { AppendUtf16(wide, CodeCharacter(code)); });
  return wide;
}

}  // namespace stream
