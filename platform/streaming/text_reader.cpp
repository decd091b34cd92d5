// Parses the text form into a tree. The format's notations give the tags a
// writer picks for fresh values; the annotations described in text_writer.cpp
// give any other tag.
#include <iterator>

#include <letrix/streaming/codecs.h>
#include <letrix/streaming/text_lexer.h>
#include <letrix/streaming/text_notation.h>
#include <letrix/streaming/text_scalars.h>

namespace stream {
namespace {

// Tells the word alone; whether it really opens an object also depends on the token after it, as
// "Inline = 3" is a property.
bool IsObjectKeyword(const Token& token) {
  return token.IsWord("object") || token.IsWord("inherited") || token.IsWord("inline");
}

// Recursive descent over the tokens of one text, for a single use: ReadDocument or ReadLoneValue
// is called once, then Notation. Methods that take a Token get one already consumed and read on
// from there. Errors leave as exceptions through TextError, with no attempt to resume.
class TextParser {
 public:
  explicit TextParser(std::string_view text, EntrySink* sink = nullptr, InputRelease* release = nullptr)
      : FLexer(text), FSink(sink), FRelease(release) {}

  ObjectNode ReadDocument() {
    const Token keyword = FLexer.Next();
    if (!IsObjectKeyword(keyword))
      TextError(keyword.where, "expected 'object', 'inherited' or 'inline', found " + keyword.Describe());
    ObjectNode root = ReadObject(keyword);
    ExpectEnd("after the 'end' of the root object");
    return root;
  }

  // Meaningful once reading is done: one quoted name, one annotation or one "inherited inline"
  // anywhere in the text makes it Exact.
  TextNotation Notation() const { return FOwnNotation ? TextNotation::Exact : TextNotation::Standard; }

  Value ReadLoneValue() {
    Value value = ReadValue(FLexer.Next());
    ExpectEnd("after the value");
    return value;
  }

 private:
  // Counts a level for as long as it is in scope, so the depth falls again however a method
  // returns. Recursion in this parser passes through ReadObject, ReadList or ReadCollection, which
  // each hold one; that bounds the stack a deeply nested text can use. An object in an object with
  // a list value counts 3.
  class NestingLevel {
   public:
    NestingLevel(TextParser& parser, const SourcePosition& where) : FParser(parser) {
      if (++FParser.FDepth > kMaxNestingDepth)
        TextError(where, "nesting deeper than " + std::to_string(kMaxNestingDepth) +
                             " levels of objects, lists and collections");
    }
    ~NestingLevel() { --FParser.FDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

   private:
    TextParser& FParser;
  };

  void ExpectEnd(const std::string& context) {
    const Token& token = FLexer.Peek();
    if (token.kind != TokenKind::End)
      TextError(token.where, "expected the end of the text " + context + ", found " + token.Describe());
  }

  void Expect(char symbol, const std::string& context) {
    const Token token = FLexer.Next();
    if (!token.IsSymbol(symbol))
      TextError(token.where, std::string("expected '") + symbol + "' " + context + ", found " + token.Describe());
  }

  // A keyword shapes the text only when no '=' follows; "End = 3" is a property.
  bool IsKeywordHere(const Token& token, std::string_view word) {
    return token.IsWord(word) && !FLexer.Peek().IsSymbol('=');
  }

  std::string NameText(const Token& token, const std::string& what) {
    if (token.kind == TokenKind::Identifier) return token.text;
    if (token.kind == TokenKind::String) {
      // Names are spelled bare in the format's own notation, so a quoted one marks the text as
      // using ours.
      FOwnNotation = true;
      return ShortText(ReadStringRest(token), token.where, what);
    }
    TextError(token.where, "expected " + what + ", found " + token.Describe());
  }

  // With a sink, each entry goes to it once its properties are read, and
  // its children to it rather than into the entry.
  ObjectNode ReadObject(const Token& keyword) {
    const NestingLevel level(*this, keyword.where);
    ObjectNode node;
    node.where = keyword.where;
    ReadHeader(node, keyword);
    bool propertiesRead = false;
    // Runs once for an object, at its first child or at its 'end'. It must come before the child
    // is read, because the child gathers its properties in the same FProperties, and before the
    // sink's End, so that the sink sees BeginTaking first even for an object with no children.
    const auto endProperties = [&] {
      if (propertiesRead) return;
      propertiesRead = true;
      TakeProperties(node);
      if (FSink != nullptr) FSink->BeginTaking(node);
      // After the sink has been given the properties, as the pages behind them may be unmapped
      // here.
      if (FRelease != nullptr) FRelease->DoneBelow(FLexer.Done());
    };
    while (true) {
      const Token token = FLexer.Next();
      if (token.kind == TokenKind::End)
        TextError(token.where, "the text ends before the 'end' of the object at " + keyword.where.Describe());
      if (IsKeywordHere(token, "end")) {
        endProperties();
        if (FSink != nullptr) FSink->End();
        return node;
      }
      if (IsObjectKeyword(token) && !FLexer.Peek().IsSymbol('=')) {
        endProperties();
        ObjectNode child = ReadObject(token);
        // With a sink the child has already been delivered by its own ReadObject call, so the tree
        // does not grow with the input.
        if (FSink == nullptr) node.children.push_back(std::move(child));
      } else if (propertiesRead) {
        TextError(token.where, "expected an object or 'end' after a child object, found " + token.Describe() +
                                   " (properties come before the children)");
      } else {
        FProperties.push_back(ReadProperty(token));
      }
    }
  }

  // An object's properties are gathered in one list that every object
  // shares, as they all come before its children, and then given to it in
  // a list of their own size: a window of many pictures allocates one
  // each, not one per doubling.
  void TakeProperties(ObjectNode& node) {
    // The range's length is known up front, so the list is allocated once at its exact size; the
    // properties are moved, not copied. clear then leaves FProperties its room for the next
    // object.
    node.properties.assign(std::make_move_iterator(FProperties.begin()), std::make_move_iterator(FProperties.end()));
    FProperties.clear();
  }

  // Reads what follows the keyword: "Button1: TButton [2]", or "TButton" alone for an object
  // without a name. The first name is consumed before it is known which of the two it is; the ':'
  // after it decides.
  void ReadHeader(ObjectNode& node, const Token& keyword) {
    if (keyword.IsWord("inherited")) {
      node.flags = kInherited;
      // Both flags are written "inherited inline"; a name 'inline' is quoted.
      if (FLexer.Peek().IsWord("inline")) {
        FLexer.Next();
        FOwnNotation = true;
        node.flags |= kInline;
      }
    } else if (keyword.IsWord("inline")) {
      node.flags = kInline;
    }
    const Token first = FLexer.Next();
    if (FLexer.Peek().IsSymbol(':')) {
      FLexer.Next();
      node.name = NameText(first, "an object name");
      node.className = NameText(FLexer.Next(), "a class name");
    } else {
      node.className = NameText(first, "an object name or a class name");
    }
    if (FLexer.Peek().IsSymbol('[')) {
      FLexer.Next();
      node.position = ReadInteger("the child position");
      // Added to the flags set above, so an inherited object with a position carries both.
      node.flags |= kChildPos;
      Expect(']', "after the child position");
    }
  }

  Property ReadProperty(const Token& name) {
    Property property;
    property.where = name.where;
    property.name = NameText(name, "a property name, an object or 'end'");
    // The binary form ends a list of properties with an empty name.
    if (property.name.empty()) TextError(name.where, "a property name cannot be empty");
    Expect('=', "after the property name '" + property.name + "'");
    property.value = ReadValue(FLexer.Next());
    return property;
  }

  // Goes through ReadValue and keeps the whole Value, so an annotation such as Int16(3) is
  // accepted and its tag is not lost.
  Value ReadInteger(const std::string& what) {
    const Token token = FLexer.Next();
    Value value = ReadValue(token);
    if (!value.IsInteger()) TextError(token.where, what + " is " + value.KindName() + ", not an integer");
    return value;
  }

  // The token is the value's first and already consumed; on return the lexer stands just after the
  // value.
  Value ReadValue(const Token& token) {
    switch (token.kind) {
      case TokenKind::Identifier: return ReadWord(token);
      case TokenKind::Number: return NumberValue(token);
      case TokenKind::String: return StringValue(ReadStringRest(token));
      case TokenKind::Binary: return Value::Bytes(token.text);
      case TokenKind::Symbol:
        if (token.IsSymbol('[')) return ReadSet();
        if (token.IsSymbol('(')) return ReadList(token);
        if (token.IsSymbol('<')) return ReadCollection(token);
        break;
      case TokenKind::End: break;
    }
    TextError(token.where, "expected a value, found " + token.Describe());
  }

  Value ReadWord(const Token& token) {
    const Token& next = FLexer.Peek();
    // Only a '(' with nothing before it makes an annotation. In the list (Foo (1 2)) the gap makes
    // Foo an identifier and (1 2) a nested list, while Foo(1 2) is refused as an unknown
    // annotation.
    if (next.IsSymbol('(') && next.glued) {
      const auto tag = AnnotatedTag(token.text);
      if (!tag) TextError(token.where, "'" + token.text + "(' is not a known tag annotation");
      return ReadAnnotated(*tag, token);
    }
    Value value;
    if (token.IsWord("True")) value.tag = Tag::True;
    else if (token.IsWord("False")) value.tag = Tag::False;
    else if (token.IsWord("nil")) value.tag = Tag::Nil;
    else if (token.IsWord("Null")) value.tag = Tag::Null;
    else value = Value::Identifier(token.text);
    return value;
  }

  // Joins the pieces of 'a' + 'b', which may stand on different lines, into one TextString before
  // a value is made from it, so the value is chosen from the whole string and not from its first
  // piece.
  TextString ReadStringRest(const Token& first) {
    TextString text = first.str;
    while (FLexer.Peek().IsSymbol('+')) {
      FLexer.Next();
      const Token part = FLexer.Next();
      if (part.kind != TokenKind::String)
        TextError(part.where, "expected a string after '+', found " + part.Describe());
      text.Append(part.str);
    }
    return text;
  }

  Value ReadAnnotated(Tag tag, const Token& name) {
    FOwnNotation = true;
    // Consumes the '(' that ReadWord has only peeked at.
    FLexer.Next();
    Token inner = FLexer.Next();
    if (inner.kind == TokenKind::String) inner.str = ReadStringRest(inner);
    Value value = AnnotatedValue(tag, inner, name.text + "( )");
    Expect(')', "to close " + name.text + "(");
    return value;
  }

  Value ReadSet() {
    Value value = Value::SetOf({});
    // The empty set is handled apart, because the loop below requires an element after '[' and
    // after each comma; [a,] is therefore an error.
    if (FLexer.Peek().IsSymbol(']')) {
      FLexer.Next();
      return value;
    }
    while (true) {
      const Token element = FLexer.Next();
      if (element.kind == TokenKind::String && element.str.Empty())
        TextError(element.where, "a set element cannot be empty");
      value.set.push_back(NameText(element, "a set element"));
      const Token separator = FLexer.Next();
      if (separator.IsSymbol(']')) return value;
      if (!separator.IsSymbol(','))
        TextError(separator.where, "expected ',' or ']' in the set, found " + separator.Describe());
    }
  }

  Value ReadList(const Token& open) {
    const NestingLevel level(*this, open.where);
    Value value = Value::ListOf({});
    // Elements stand side by side with no separator, so (1 2) holds two. At the end of the text
    // Peek gives End, which ReadValue refuses, so an unclosed list cannot loop forever.
    while (!FLexer.Peek().IsSymbol(')')) {
      const Token token = FLexer.Next();
      value.list.push_back(ReadValue(token));
      // In the binary stream Null is the end of a list.
      if (value.list.back().tag == Tag::Null) TextError(token.where, "Null cannot be an element of a list");
    }
    FLexer.Next();
    return value;
  }

  Value ReadCollection(const Token& open) {
    const NestingLevel level(*this, open.where);
    Value value;
    value.tag = Tag::Collection;
    while (true) {
      const Token token = FLexer.Next();
      if (token.IsSymbol('>')) return value;
      // No look for '=' is needed here, since a property cannot stand directly in a collection.
      if (!token.IsWord("item"))
        TextError(token.where, "expected 'item' or '>' in the collection, found " + token.Describe());
      value.items.push_back(ReadItem(token));
    }
  }

  // Reads an item up to its own 'end', with an optional order as in "item [3]". The caller's
  // NestingLevel covers it.
  CollectionItem ReadItem(const Token& item) {
    CollectionItem result;
    if (FLexer.Peek().IsSymbol('[')) {
      FLexer.Next();
      result.order = std::vector<Value>{ReadInteger("the item's order")};
      Expect(']', "after the item's order");
    }
    while (true) {
      const Token token = FLexer.Next();
      if (token.kind == TokenKind::End)
        TextError(token.where, "the text ends before the 'end' of the item at " + item.where.Describe());
      if (IsKeywordHere(token, "end")) return result;
      // Kept in the item's own list and not in FProperties, which at this point holds the
      // properties of the enclosing object read so far.
      result.properties.push_back(ReadProperty(token));
    }
  }

  TextLexer FLexer;
  EntrySink* FSink;
  InputRelease* FRelease;
  int FDepth = 0;
  bool FOwnNotation = false;          // a notation beyond the format's was read
  std::vector<Property> FProperties;  // of the object being read
};

}  // namespace

ObjectNode ReadText(std::string_view text) { return TextParser(text).ReadDocument(); }

// notation is set only after a complete read; when the text is refused it keeps its former value.
ObjectNode ReadText(std::string_view text, TextNotation& notation) {
  TextParser parser(text);
  ObjectNode root = parser.ReadDocument();
  notation = parser.Notation();
  return root;
}

void ReadTextEntries(std::string_view text, EntrySink& sink) { TextParser(text, &sink).ReadDocument(); }

// With a release, text must be the input it manages: bytes before the point reached may be gone
// while reading goes on, so neither the sink nor the caller can count on looking back into them.
void ReadTextEntries(std::string_view text, EntrySink& sink, TextNotation& notation, InputRelease* release) {
  TextParser parser(text, &sink, release);
  parser.ReadDocument();
  notation = parser.Notation();
}

// Reads one value with nothing but blanks around it; a second value after it is an error.
Value ReadTextValue(std::string_view text) { return TextParser(text).ReadLoneValue(); }

}  // namespace stream
