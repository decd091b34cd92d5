/*
 * Turns text into tokens on demand, with one token of lookahead. Peek lexes into FPeeked and Next
 * hands that token over; Lex skips blanks and picks a method by the first character. These methods
 * move FPos together with FLine and FColumn, from which Here makes the position an error reports.
 * Once the text is used up, further calls keep giving End tokens.
 */
#include <letrix/streaming/text_lexer.h>

#include <letrix/core/exceptions.h>
#include <letrix/core/utf.h>
#include <letrix/streaming/text_notation.h>

namespace stream {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::string_view kSymbols = "=:[](),<>+";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// For characters IsHexDigit accepts. Setting bit 0x20 turns 'F' into 'f', which is 5 past 'a' and
// so gives 15.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// A character as an error message shows it: itself when printable ASCII.
std::string Shown(std::string_view text, size_t pos) {
  const char c = text[pos];
  if (c > ' ' && c < 0x7F) return std::string("'") + c + "'";
  // Shown in the notation of character codes: a space gives #32. Where no code point can be
  // decoded, the value of the byte stands in.
  size_t end = pos;
  const auto cp = NextUtf8(text, end);
  return "#" + std::to_string(cp ? *cp : static_cast<unsigned char>(c));
}

// A byte order mark, or a first character with a zero byte beside it: a
// description starts with a keyword, so text of ours never does.
bool LooksLikeUtf16(std::string_view text) {
  if (text.size() < 2) return false;
  const std::string_view start = text.substr(0, 2);
  // Exactly one of the two bytes must be zero: 'o' then 00 is little-endian, 00 then 'o'
  // big-endian.
  return start == "\xFF\xFE" || start == "\xFE\xFF" || ((start[0] == '\0') != (start[1] == '\0'));
}

std::string HexBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kHex[static_cast<unsigned char>(c) >> 4];
    out += kHex[c & 15];
  }
  return out;
}

}  // namespace

// A quoted string is not a word, so 'end' in quotes can be a name where the bare word would close
// an object.
bool Token::IsWord(std::string_view word) const { return kind == TokenKind::Identifier && SameText(text, word); }

std::string Token::Describe() const {
  switch (kind) {
    case TokenKind::End: return "the end of the text";
    case TokenKind::Identifier: return "'" + text + "'";
    case TokenKind::Number: return "the number " + text;
    case TokenKind::String: return "a string";
    case TokenKind::Binary: return "binary data";
    case TokenKind::Symbol: return "'" + text + "'";
  }
  return "a token";
}

void TextError(const SourcePosition& where, const std::string& reason) {
  throw EReadError(where.Describe() + ": " + reason);
}

TextLexer::TextLexer(std::string_view text) : FText(text) {
  if (LooksLikeUtf16(FText))
    TextError(Here(), "the text looks like UTF-16 (it starts with the bytes " + HexBytes(FText.substr(0, 2)) +
                          "); the text form is read as UTF-8 or Windows-1252");
  // FText keeps the mark and FPos steps over it, so offsets count from the start of the input
  // while the first column is still 1.
  if (FText.substr(0, 3) == "\xEF\xBB\xBF") FPos = 3;  // a UTF-8 byte order mark
  // ^Z and zero bytes pad the ends of files copied through old tools.
  const size_t last = FText.find_last_not_of(std::string_view("\x1A\0", 2));
  FText = FText.substr(0, last == std::string_view::npos ? 0 : last + 1);
  // Decided here over the whole text, before a caller can use Done to give back the front of the
  // input.
  FFileIsUtf8 = IsUtf8(FText);
}

// The reference points into FPeeked and holds until the following Next, which empties it.
const Token& TextLexer::Peek() {
  if (!FPeeked) FPeeked = Lex();
  return *FPeeked;
}

Token TextLexer::Next() {
  Peek();
  Token token = std::move(*FPeeked);
  FPeeked.reset();
  return token;
}

// Columns count characters, so a UTF-8 continuation byte adds none.
void TextLexer::Advance() {
  const char c = FText[FPos++];
  if (c == '\n') {
    ++FLine;
    FColumn = 1;
  } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
    ++FColumn;
  }
}

// For bytes already searched for line breaks, as LexQuoted does: FLine is left alone and only the
// column moves.
void TextLexer::AdvanceOnLine(size_t count) {
  for (const char c : FText.substr(FPos, count))
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++FColumn;
  FPos += count;
}

bool TextLexer::SkipBlanks() {
  const size_t start = FPos;
  while (!AtEnd() && IsBlank(Current())) Advance();
  return FPos != start;
}

void TextLexer::Unexpected(const std::string& context) const {
  TextError(Here(), (AtEnd() ? "the text ends" : "unexpected character " + Shown(FText, FPos)) + context);
}

Token TextLexer::Lex() {
  Token token;
  // Blanks are skipped before the position is taken. In "Int32(5)" the '(' is glued, in "Int32
  // (5)" it is not, and the parser reads the two differently.
  token.glued = !SkipBlanks();
  token.where = Here();
  if (AtEnd()) return token;
  const char c = Current();
  // A '+' starts a number only before a digit or '$'; otherwise it is the symbol that joins
  // strings, so 'a' + 'b' gives three tokens. A '-' has no second meaning and goes straight to
  // LexNumber.
  if (IsLetter(c)) LexIdentifier(token);
  else if (IsDigit(c) || c == '-' || c == '$' || (c == '+' && (IsDigit(At(1)) || At(1) == '$'))) LexNumber(token);
  else if (c == '\'' || c == '#') LexString(token);
  else if (c == '{') LexBinary(token);
  else if (kSymbols.find(c) != std::string_view::npos) {
    token.kind = TokenKind::Symbol;
    token.text = c;
    Advance();
  } else {
    Unexpected("");
  }
  return token;
}

// Dotted names ("Font.Height", "Form1.Button1") are one token.
void TextLexer::LexIdentifier(Token& token) {
  token.kind = TokenKind::Identifier;
  // A dot is taken only with a letter after it, so "Font.5" stops after "Font".
  const size_t start = FPos;
  while (IsLetter(Current()) || IsDigit(Current()) || (Current() == '.' && IsLetter(At(1)))) Advance();
  token.text = FText.substr(start, FPos - start);
  // The stream keeps names and identifiers in short strings.
  if (token.text.size() > 255)
    TextError(token.where,
              "a name of " + std::to_string(token.text.size()) + " characters, past the 255 a short string holds");
}

void TextLexer::LexDigits(bool hex, const char* what) {
  if (!(hex ? IsHexDigit(Current()) : IsDigit(Current()))) Unexpected(std::string(" where ") + what + " was expected");
  while (hex ? IsHexDigit(Current()) : IsDigit(Current())) Advance();
}

// -12, +7, $FF, 1.5, 2., 2.5E-3, and the float suffixes s (Single),
// c (Currency) and d (Date).
void TextLexer::LexNumber(Token& token) {
  token.kind = TokenKind::Number;
  const size_t start = FPos;
  if (Current() == '-' || Current() == '+') Advance();
  if (Current() == '$') {
    Advance();
    LexDigits(true, "a hexadecimal digit");
  } else {
    LexDecimal();
  }
  // A number may not run on into more text: 12ab, $FG and 1.5.2 are errors, not two tokens side by
  // side.
  if (IsLetter(Current()) || IsDigit(Current()) || Current() == '.') Unexpected(" in a number");
  token.text = FText.substr(start, FPos - start);
}

void TextLexer::LexDecimal() {
  LexDigits(false, "a digit");
  // Digits after the point may be missing, those of an exponent may not: 2. is read, 2e is
  // refused.
  if (Current() == '.') {
    Advance();
    while (IsDigit(Current())) Advance();
  }
  if (Current() == 'e' || Current() == 'E') {
    Advance();
    if (Current() == '+' || Current() == '-') Advance();
    LexDigits(false, "an exponent");
  }
  // Setting bit 0x20 makes the suffix match in either case. It is taken only when the word ends
  // there; for "5days" the error in LexNumber then points at the 'd'.
  const char suffix = static_cast<char>(Current() | 0x20);
  if ((suffix == 's' || suffix == 'c' || suffix == 'd') && !IsLetter(At(1)) && !IsDigit(At(1))) Advance();
}

// Quoted runs and #n codes follow one another with nothing between.
void TextLexer::LexString(Token& token) {
  token.kind = TokenKind::String;
  token.str.SetFileIsUtf8(FFileIsUtf8);
  while (Current() == '\'' || Current() == '#') {
    if (Current() == '\'') LexQuoted(token);
    else LexCode(token);
  }
}

// The bytes are kept as they are: the whole string decides what they mean.
void TextLexer::LexQuoted(Token& token) {
  const SourcePosition start = Here();
  Advance();
  while (true) {
    // Stops at whichever comes first, a quote or a line break, so a missing quote is reported
    // where the string opened and does not swallow the following lines.
    const size_t end = FText.find_first_of("'\r\n", FPos);
    if (end == std::string_view::npos || FText[end] != '\'') TextError(start, "the string is not closed on its line");
    token.str.AppendRaw(FText.substr(FPos, end - FPos));
    AdvanceOnLine(end - FPos + 1);
    // A second quote right after the first stands for one quote in the string: 'it''s' adds "it",
    // then the quote, then "s".
    if (Current() != '\'') return;
    token.str.AppendRaw("'");
    Advance();
  }
}

void TextLexer::LexCode(Token& token) {
  const SourcePosition start = Here();
  Advance();
  if (!IsDigit(Current())) Unexpected(" where a character code was expected after '#'");
  char32_t code = 0;
  while (IsDigit(Current())) {
    code = code * 10 + static_cast<char32_t>(Current() - '0');
    // Checked after each digit, so a long run of digits is refused long before the 32-bit code
    // could wrap.
    if (code > kLastCodePoint) TextError(start, "character code past #" + std::to_string(kLastCodePoint));
    Advance();
  }
  token.str.AppendCode(code);
}

// { hex digits }, across lines; blanks between digits do not count.
void TextLexer::LexBinary(Token& token) {
  token.kind = TokenKind::Binary;
  const SourcePosition start = Here();
  Advance();
  // Holds the high half of a byte until its second digit comes, -1 when there is none: 4 then 1
  // gives 4 * 16 + 1 = 65, one byte.
  int pending = -1;
  while (true) {
    SkipBlanks();
    if (AtEnd()) TextError(start, "binary data is not closed by '}'");
    if (Current() == '}') break;
    if (!IsHexDigit(Current())) Unexpected(" in binary data");
    if (pending < 0) {
      pending = HexValue(Current());
    } else {
      token.text += static_cast<char>(pending * 16 + HexValue(Current()));
      pending = -1;
    }
    Advance();
  }
  if (pending >= 0) TextError(start, "binary data has an odd number of hexadecimal digits");
  Advance();
}

}  // namespace stream
