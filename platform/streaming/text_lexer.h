#pragma once
// Splits the text form into tokens, tracking line and column for errors.
#include <optional>
#include <string>
#include <string_view>

#include "core/value_tree.h"

namespace stream {

// A string token is kept both as Windows-1252 bytes and as UTF-16 because
// only the whole string, after its ' +' continuations, decides which it is:
// #n up to 255 is the byte n, #n above makes a wide string of code units.
struct TextString {
  std::string ansi;
  bool ansiOk = true;  // false once a character has no Windows-1252 byte
  std::u16string wide;

  void AppendCharacter(char32_t cp);  // a character written as itself
  void AppendCode(char32_t code);     // a character written as #code
  void Append(const TextString& other);
};

enum class TokenKind { End, Identifier, Number, String, Binary, Symbol };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // identifier, number as spelt, symbol, or binary bytes
  TextString str;    // for a string
  SourcePosition where;
  bool glued = false;  // nothing between it and the token before

  bool IsSymbol(char c) const { return kind == TokenKind::Symbol && text[0] == c; }
  bool IsWord(std::string_view word) const;  // an identifier, ignoring case
  std::string Describe() const;              // for errors: "'='", "the end of the text"
};

[[noreturn]] void TextError(const SourcePosition& where, const std::string& reason);

class TextLexer {
 public:
  explicit TextLexer(std::string_view text);
  const Token& Peek();
  Token Next();

 private:
  Token Lex();
  bool AtEnd() const { return FPos >= FText.size(); }
  char Current() const { return AtEnd() ? '\0' : FText[FPos]; }
  char At(size_t ahead) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  SourcePosition Here() const { return SourcePosition{FPos, FLine, FColumn}; }
  void Advance();
  bool SkipBlanks();
  void LexIdentifier(Token& token);
  void LexNumber(Token& token);
  void LexDigits(bool hex, const char* what);
  void LexString(Token& token);
  void LexQuoted(Token& token);
  void LexCode(Token& token);
  void LexBinary(Token& token);
  [[noreturn]] void Unexpected(const std::string& context) const;

  std::string_view FText;
  size_t FPos = 0;
  int FLine = 1;
  int FColumn = 1;
  std::optional<Token> FPeeked;
};

}  // namespace stream
