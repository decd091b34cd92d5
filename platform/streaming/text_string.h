#pragma once
// A string of the text form as written: the raw bytes between its quotes and
// the #n codes between them, over all its ' +' continuations. In a file that
// is valid UTF-8 as a whole the raw bytes are UTF-8. In one that is not, the
// whole string decides: UTF-8 when every stretch of it is valid UTF-8 and
// every character it gives has a Windows-1252 byte (accented text typed in
// UTF-8), otherwise one Windows-1252 character per byte, so that legacy
// 8-bit text keeps its bytes even where they pass for UTF-8 by chance.
//
// #n is the character U+n, except that #128 to #159 are the Windows-1252
// characters of those bytes (#150 is U+2013), as older single-byte writers
// meant them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stream {

// What a string's characters give: Windows-1252 bytes when every character
// has one, otherwise UTF-16 code units.
struct StringChars {
  std::string ansi;
  bool ansiOk = true;
  std::u16string wide;  // filled only when !ansiOk
};

class TextString {
 public:
  // Bytes of one quoted run, with '' already made one quote.
  void AppendRaw(std::string_view bytes) { FRaw += bytes; }
  void AppendCode(char32_t code) { FCodes.emplace_back(FRaw.size(), code); }
  void Append(const TextString& other);
  void SetFileIsUtf8(bool utf8) { FFileIsUtf8 = utf8; }

  bool Empty() const { return FRaw.empty() && FCodes.empty(); }
  bool RawIsUtf8() const;
  StringChars Decode() const;
  // The characters as UTF-16 whatever they are; #n above #159 is the unit n,
  // so a pair of surrogate codes makes one character.
  std::u16string Wide() const;

 private:
  // Calls raw(stretch) and code(n) in the order they were written.
  template <class Raw, class Code>
  void ForEachPart(Raw raw, Code code) const;

  std::string FRaw;
  std::vector<std::pair<size_t, char32_t>> FCodes;  // each at the raw offset it stands before
  bool FFileIsUtf8 = false;
};

}  // namespace stream
