#pragma once
// A string of the text form as written: the raw bytes between its quotes and
// the #n codes between them, over all its ' +' continuations. Only the whole
// string decides what its raw bytes are: UTF-8 when every stretch of them is
// valid UTF-8, otherwise one Windows-1252 character per byte, so that legacy
// 8-bit text keeps its bytes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stream {

// What a string's characters give: Windows-1252 bytes when every character
// has one (#n up to 255 is the byte n), otherwise UTF-16 code units (#n is
// then the unit n).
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

  bool Empty() const { return FRaw.empty() && FCodes.empty(); }
  bool RawIsUtf8() const;
  StringChars Decode() const;
  // The characters as UTF-16 whatever they are: a raw character as its code
  // point, #n as the unit n.
  std::u16string Wide() const;

 private:
  // Calls raw(stretch) and code(n) in the order they were written.
  template <class Raw, class Code>
  void ForEachPart(Raw raw, Code code) const;

  std::string FRaw;
  std::vector<std::pair<size_t, char32_t>> FCodes;  // each at the raw offset it stands before
};

}  // namespace stream
