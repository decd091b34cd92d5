// Writes a tree as the binary form stream, each value with the very tag it
// holds, so that what was read comes back byte for byte.
#include <letrix/core/exceptions.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/float_payload.h>
#include <letrix/streaming/little_endian.h>

namespace stream {
namespace {

// The reader's ShortString takes the same form, one length byte and then the text, so "Left"
// becomes 04 4C 65 66 74. An empty text is a lone 0 byte, which in a property list or a set means
// the end.
void AppendShortString(std::string& out, const std::string& text) {
  // A longer one would not read back; the builders never make one.
  if (text.size() > 255)
    throw Exception("cannot write a " + std::to_string(text.size()) +
                    "-byte short string (at most 255): " + text.substr(0, 40) + "...");
  out += static_cast<char>(text.size());
  out += text;
}

void AppendCounted(std::string& out, std::string_view bytes) {
  AppendLittleEndian(out, bytes.size(), 4);
  out += bytes;
}

// Declared ahead because values nest: lists, properties and collections inside a value lead back
// here.
void AppendValue(std::string& out, const Value& value);

// An empty name is what ends a list in the binary form: written, it would
// cut the entry short where it is read back.
void AppendName(std::string& out, const std::string& name, const char* refusal) {
  if (name.empty()) throw Exception(refusal);
  AppendShortString(out, name);
}

void AppendProperties(std::string& out, const std::vector<Property>& properties) {
  for (const Property& property : properties) {
    AppendName(out, property.name, "cannot write a property without a name");
    AppendValue(out, property.value);
  }
  out += '\0';
}

void AppendCollection(std::string& out, const std::vector<CollectionItem>& items) {
  for (const CollectionItem& item : items) {
    // An order value goes before the list tag. The reader tells them apart by tag: an integer is
    // the order, a list starts the properties.
    if (item.order)
      for (const Value& order : *item.order) AppendValue(out, order);
    out += static_cast<char>(Tag::List);
    AppendProperties(out, item.properties);
  }
  out += '\0';
}

void AppendPayload(std::string& out, const Value& value) {
  switch (value.tag) {
    case Tag::Null:
    case Tag::False:
    case Tag::True:
    case Tag::Nil: break;
    case Tag::List:
      for (const Value& element : value.list) AppendValue(out, element);
      out += '\0';
      break;
    case Tag::Int8: AppendLittleEndian(out, static_cast<uint64_t>(value.integer), 1); break;
    case Tag::Int16: AppendLittleEndian(out, static_cast<uint64_t>(value.integer), 2); break;
    case Tag::Int32: AppendLittleEndian(out, static_cast<uint64_t>(value.integer), 4); break;
    case Tag::Int64: AppendLittleEndian(out, static_cast<uint64_t>(value.integer), 8); break;
    case Tag::Extended:
    case Tag::Single:
    case Tag::Currency:
    case Tag::Date:
    case Tag::Double: out += FloatPayload(value); break;
    case Tag::String:
    case Tag::Ident: AppendShortString(out, value.bytes); break;
    case Tag::Binary: AppendCounted(out, value.Data()); break;
    case Tag::LString:
    case Tag::Utf8String: AppendCounted(out, value.bytes); break;
    case Tag::WString:
      AppendLittleEndian(out, value.wide.size(), 4);
      for (const char16_t unit : value.wide) AppendLittleEndian(out, unit, 2);
      break;
    case Tag::Set:
      for (const std::string& name : value.set) AppendName(out, name, "cannot write an empty set element");
      out += '\0';
      break;
    case Tag::Collection: AppendCollection(out, value.items); break;
  }
}

void AppendValue(std::string& out, const Value& value) {
  out += static_cast<char>(value.tag);
  AppendPayload(out, value);
}

// An entry up to its children, which its end follows. A child's entry that
// starts with its class name cannot have an empty one: it would end the list.
void AppendEntry(std::string& out, const ObjectNode& node, bool child) {
  if (node.flags != 0) out += static_cast<char>(0xF0 | node.flags);
  if ((node.flags & kChildPos) != 0) AppendValue(out, node.position.value());
  if (child && node.flags == 0) AppendName(out, node.className, "cannot write an object without a class name");
  else AppendShortString(out, node.className);
  AppendShortString(out, node.name);
  AppendProperties(out, node.properties);
}

constexpr std::string_view kResourceMarker("\xFF\x0A\x00", 3);
constexpr size_t kResourceSizeBytes = 4;

void AppendResourceHeader(std::string& out, std::string_view rootClassName, size_t streamSize) {
  out += kResourceMarker;
  out += ResourceName(rootClassName);
  out += '\0';
  AppendLittleEndian(out, 0x1030, 2);  // the memory flags every window file carries
  AppendLittleEndian(out, streamSize, kResourceSizeBytes);
}

// With a resource header, the header goes in front as soon as the root's
// class is known and its size is put in at the end, so that the stream is
// never held to be measured first.
class BinarySink final : public EntrySink {
 public:
  BinarySink(bool withHeader, ByteOutput& output) : FWithHeader(withHeader), FOutput(output) {
    if (!withHeader) FOut = "TPF0";
  }
  void Begin(const ObjectNode& entry) override {
    if (FWithHeader && FWritten + FOut.size() == 0) {
      AppendResourceHeader(FOut, entry.className, 0);
      FStreamStart = FOut.size();
      FOut += "TPF0";
    }
    AppendEntry(FOut, entry, FOpen++ > 0);
    Spill();
  }
  void End() override {
    --FOpen;
    FOut += '\0';
    Spill();
  }
  void Finish() {
    Hand();
    if (!FWithHeader || FStreamStart == 0) return;  // no root, no header
    std::string size;
    AppendLittleEndian(size, FWritten - FStreamStart, kResourceSizeBytes);
    FOutput.Overwrite(FStreamStart - kResourceSizeBytes, size);
  }

 private:
  void Hand() {
    FOutput.Write(FOut);
    FWritten += FOut.size();
    FOut.clear();
  }
  void Spill() {
    if (FOut.size() >= kOutputPieceBytes) Hand();
  }

  const bool FWithHeader;
  ByteOutput& FOutput;
  size_t FStreamStart = 0;
  size_t FWritten = 0;  // handed on
  int FOpen = 0;        // entries begun and not yet ended
  std::string FOut;     // made and not yet handed on
};

}  // namespace

std::string WriteBinary(const ObjectNode& root) {
  return WriteBinary([&](EntrySink& sink) { SendEntries(root, sink); });
}

std::string WriteBinary(const EntrySource& entries, size_t sizeHint) {
  StringOutput output(sizeHint);
  WriteBinary(entries, false, output);
  return output.Take();
}

std::string WriteBinaryWithHeader(const EntrySource& entries, size_t sizeHint) {
  StringOutput output(sizeHint);
  WriteBinary(entries, true, output);
  return output.Take();
}

void WriteBinary(const EntrySource& entries, bool withHeader, ByteOutput& output) {
  BinarySink sink(withHeader, output);
  entries(sink);
  sink.Finish();
}

std::string ResourceName(std::string_view className) {
  std::string name(className);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

std::string WithResourceHeader(const ObjectNode& root, std::string_view stream) {
  return WithResourceHeader(root.className, stream);
}

std::string WithResourceHeader(std::string_view rootClassName, std::string_view stream) {
  std::string out;
  out.reserve(stream.size() + rootClassName.size() + 16);
  AppendResourceHeader(out, rootClassName, stream.size());
  out += stream;
  return out;
}

}  // namespace stream
