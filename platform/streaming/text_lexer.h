#pragma once
// Splits the text form into tokens, tracking line and column for errors.
#include <optional>
#include <string>
#include <string_view>

#include <letrix/core/value_tree.h>
#include <letrix/streaming/text_string.h>

namespace stream {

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
  // Where the next token not yet lexed starts: the lexer keeps nothing of
  // the text below it.
  const char* Done() const { return FText.data() + FPos; }

 private:
  Token Lex();
  bool AtEnd() const { return FPos >= FText.size(); }
  char Current() const { return AtEnd() ? '\0' : FText[FPos]; }
  char At(size_t ahead) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  SourcePosition Here() const { return SourcePosition{FPos, FLine, FColumn}; }
  void Advance();
  void AdvanceOnLine(size_t count);  // over bytes that hold no line break
  bool SkipBlanks();
  void LexIdentifier(Token& token);
  void LexNumber(Token& token);
  void LexDigits(bool hex, const char* what);
  void LexDecimal();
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
  bool FFileIsUtf8 = false;
};

}  // namespace stream
