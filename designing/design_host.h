#pragma once
// The designing state for a host: components made or read here carry the
// designing flag, so every accepted property change renders at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/component/Letrix.h>
#include <letrix/core/component.h>
#include <letrix/core/value_tree.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/streaming/input_buffer.h>

namespace design {

enum class Encoding { Binary, Text };

// A window description opened for designing.
struct Document {
  std::unique_ptr<TComponent> root;
  std::string className;  // the root's stored class, written back unchanged
  Encoding encoding = Encoding::Binary;
  stream::TextNotation notation = stream::TextNotation::Standard;  // that the text was read in
  // Whether binary output carries the resource header: as read for a binary
  // description, so that a bare stream stays bare; text becomes a window file.
  bool resourceHeader = true;
};

Encoding DetectEncoding(std::string_view bytes);
// Between the encodings without going through components, so that any
// description converts, whatever classes it names. Binary output carries the
// resource header as window files do, unless the input was a bare stream.
// Text is written in the notation given.
std::string ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                               stream::TextNotation notation);
// The same handed to output as it is made (codecs.h).
void ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                        stream::TextNotation notation, stream::ByteOutput& output);
// The same with input's pages given back as they are read.
void ConvertDescription(stream::InputBuffer& input, const std::string& sourceName, Encoding to,
                        stream::TextNotation notation, stream::ByteOutput& output);

// Registers the classes a window description may name; safe to call often.
void RegisterDesignClasses();

// A new picture component in the designing state, owned by the caller.
std::unique_ptr<TLetrix> NewLetrix();

// How the designing state reads: nothing bound, and components of classes
// not registered read as placeholders (placeholder.h).
stream::ReadOptions DesignReadOptions(const std::string& sourceName);

// Reads a description (binary with or without resource header, or text) in
// the designing state; sourceName is used in error messages.
Document OpenDocument(const std::string& bytes, const std::string& sourceName);
// The same with input's pages given back as they are read (input_buffer.h).
Document OpenDocument(stream::InputBuffer& input, const std::string& sourceName);

// Every component under root, depth first in the order read: those of an
// inline frame of an unknown class are its own, not the root's.
std::vector<TComponent*> AllComponents(const TComponent& root);

// Renders every picture component of the document from its properties;
// an error names the component.
void RenderAll(Document& document);

// The document by the storing rules, as a bare binary stream (with the
// resource header when withHeader) or as text in the notation given.
std::string SaveDocument(const Document& document, Encoding encoding, bool withHeader = false,
                         stream::TextNotation notation = stream::TextNotation::Standard);
// The same handed to output as it is made.
void SaveDocument(const Document& document, Encoding encoding, bool withHeader, stream::TextNotation notation,
                  stream::ByteOutput& output);

// "Name=value": a name, then "=".
bool IsAssignment(const std::string& argument);

// Applies "Name=value" with the value in the text form's syntax, through the
// property's writer, as reading a description does; an error names the
// argument and what it was assigned to.
void ApplyAssignment(TComponent& component, const std::string& assignment);

}  // namespace design
