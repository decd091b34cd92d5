#pragma once
// What a number, a string or an annotated literal of the text form reads as.
// A string token arrives with its ' +' continuations already joined.
#include <string>

#include <letrix/core/value_tree.h>
#include <letrix/streaming/text_lexer.h>

namespace stream {

Value NumberValue(const Token& number);
// String, LString past 255 bytes, or WString once a character has no
// Windows-1252 byte.
Value StringValue(const TextString& text);
// Windows-1252 text of at most 255 bytes: names, set elements, short strings.
std::string ShortText(const TextString& text, const SourcePosition& where, const std::string& what);
// The value inside "Int32( )" and its kin; what names the annotation.
Value AnnotatedValue(Tag tag, const Token& inner, const std::string& what);

}  // namespace stream
