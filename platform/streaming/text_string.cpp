/*
 * Works out which characters a written string stands for once its pieces are joined. Decode and
 * Wide first ask RawIsUtf8 how to read the raw bytes, then walk stretches and #n codes in written
 * order through ForEachPart. Decode aims for Windows-1252 bytes and turns to Wide only when a
 * character has none.
 */
#include "streaming/text_string.h"

#include <algorithm>

#include "core/utf.h"
#include "core/win1252.h"

namespace stream {
namespace {

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) ++pos;
    else if (!NextUtf8(bytes, pos)) return false;
  }
  return true;
}

void AppendCharacter(StringChars& out, char32_t cp) {
  const unsigned char b = CodePointToWin1252(cp);
  // '?' doubles as the mark for having no Windows-1252 byte, so it counts as a real character only
  // when cp is '?'.
  if (b == '?' && cp != '?') out.ansiOk = false;
  else out.ansi += static_cast<char>(b);
}

}  // namespace

void TextString::Append(const TextString& other) {
  // Offsets shift by the raw bytes already here, so this must run before FRaw grows: appended to
  // 'ab', a code at 1 moves to 3.
  for (const auto& [at, code] : other.FCodes) FCodes.emplace_back(FRaw.size() + at, code);
  FRaw += other.FRaw;
}

template <class Raw, class Code>
void TextString::ForEachPart(Raw raw, Code code) const {
  size_t done = 0;
  for (const auto& [at, n] : FCodes) {
    // Codes side by side share an offset and have no stretch between them.
    if (at > done) raw(std::string_view(FRaw).substr(done, at - done));
    code(n);
    done = at;
  }
  if (done < FRaw.size()) raw(std::string_view(FRaw).substr(done));
}

// A character cannot run across a #n code, so each stretch is checked alone.
bool TextString::RawIsUtf8() const {
  if (IsAscii(FRaw)) return true;
  bool valid = true;
  ForEachPart([&](std::string_view stretch) { valid = valid && IsUtf8(stretch); }, [](char32_t) {});
  return valid;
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
        for (size_t pos = 0; pos < stretch.size();) AppendCharacter(out, *NextUtf8(stretch, pos));
      },
      [&](char32_t code) {
        if (code > 255) out.ansiOk = false;
        else out.ansi += static_cast<char>(code);
      });
  // ansi lacks the characters that had no byte, so wide is built anew from the raw text and must
  // be used instead.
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
      [&](char32_t code) { AppendUtf16(wide, code); });
  return wide;
}

}  // namespace stream
