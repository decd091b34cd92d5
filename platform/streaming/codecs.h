#pragma once
// Binary and text encodings of the form stream. Readers throw EReadError
// whose message names the position (byte offset, or line and column) and the
// reason; they bound what they accept and never allocate past the input.
#include <functional>
#include <string>
#include <string_view>

#include <letrix/core/value_tree.h>

namespace stream {

class ByteOutput;  // byte_output.h

constexpr int kMaxNestingDepth = 64;  // objects, lists and collections together

// Receives a tree one entry at a time: each without its children, which
// come between its Begin and its End, and alive until its End. A writer fed
// this way never needs the whole tree at once.
class EntrySink {
 public:
  virtual void Begin(const ObjectNode& entry) = 0;
  // The same for an entry whose properties the sink may take, as readers
  // give theirs; by default only looked at.
  virtual void BeginTaking(ObjectNode& entry) { Begin(entry); }
  virtual void End() = 0;

 protected:
  ~EntrySink() = default;
};
// Told by a reader after each entry that it keeps no view of its input
// below done, so that the memory under it may be given back
// (input_buffer.h). Whole-input checks (the encoding, a resource header)
// come before reading.
class InputRelease {
 public:
  virtual void DoneBelow(const char* done) = 0;

 protected:
  ~InputRelease() = default;
};

// Calls the sink's Begin and End for a whole tree, the root's first.
using EntrySource = std::function<void(EntrySink&)>;
// The entries of a tree held whole (the sink sees each with its children).
void SendEntries(const ObjectNode& root, EntrySink& sink);

// "TPF0" + object. Accepts a bare stream or one behind the resource header.
ObjectNode ReadBinary(std::string_view bytes);
// The same, each entry given to sink without its children as soon as it is
// read, and dropped after: no tree is ever held. A read error may come after
// some entries were given. With release, told how far it is done after
// each entry (values copied out of bytes, never views into them).
void ReadBinaryEntries(std::string_view bytes, EntrySink& sink, InputRelease* release = nullptr);
// The same with binary data (pictures) left in bytes rather than copied
// (Value::inPlace), for a sink that uses each entry while bytes live, as
// when a window is made from its description.
void ReadBinaryEntriesInPlace(std::string_view bytes, EntrySink& sink);

// Writes "TPF0" + object, without a resource header. sizeHint is room made
// for the output at once; pages of it never written cost no memory.
std::string WriteBinary(const ObjectNode& root);
std::string WriteBinary(const EntrySource& entries, size_t sizeHint = 0);
// With the resource header of the root's class in front.
std::string WriteBinaryWithHeader(const EntrySource& entries, size_t sizeHint = 0);
// Either, handed to output a piece at a time as the entries come; the
// header's length is put in at the end. An error from output stops the
// writing and goes on to the caller.
void WriteBinary(const EntrySource& entries, bool withHeader, ByteOutput& output);
// The resource header in front of a stream, as window files on disk carry it.
std::string WithResourceHeader(const ObjectNode& root, std::string_view stream);
std::string WithResourceHeader(std::string_view rootClassName, std::string_view stream);
// The name a description is stored under as a resource: its root's class
// name in upper case (class names are ASCII identifiers).
std::string ResourceName(std::string_view className);
bool HasResourceHeader(std::string_view bytes);
bool LooksBinary(std::string_view bytes);  // "TPF0" or the resource header

// A text uses the format's notations, which every reader of it takes, or
// ours besides (text_writer.cpp), which give back every tag and byte.
enum class TextNotation { Standard, Exact };

ObjectNode ReadText(std::string_view text);
// Entry by entry, as ReadBinaryEntries.
void ReadTextEntries(std::string_view text, EntrySink& sink);
// These also say which notation the text was written in.
void ReadTextEntries(std::string_view text, EntrySink& sink, TextNotation& notation, InputRelease* release = nullptr);
ObjectNode ReadText(std::string_view text, TextNotation& notation);
// Standard writes a value that has no notation in the format as none of ours:
// it throws EConvertError naming the property.
std::string WriteText(const ObjectNode& root, TextNotation notation = TextNotation::Exact);
std::string WriteText(const EntrySource& entries, TextNotation notation = TextNotation::Exact, size_t sizeHint = 0);
// Handed to output a piece at a time, as WriteBinary.
void WriteText(const EntrySource& entries, TextNotation notation, ByteOutput& output);

// Reads bytes with read (ReadBinary, ReadText), naming sourceName in front
// of a read error: "Form1.bin: offset 12: ...".
ObjectNode ReadNamed(std::string_view bytes, const std::string& sourceName,
                     const std::function<ObjectNode(std::string_view)>& read);

// One value in the text form's syntax ("'[+] Help'", "-27", "clRed", "[fsBold]").
Value ReadTextValue(std::string_view text);

}  // namespace stream
