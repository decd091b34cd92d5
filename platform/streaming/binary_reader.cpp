// Reads the binary form stream into a tree. Every read is bounded by what is
// left of the input, so a bad length or a cut-off stream is an error that
// names the offset, never an oversized allocation or a read past the end.
#include <algorithm>
#include <deque>
#include <string>

#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/float_payload.h>
#include <letrix/streaming/little_endian.h>

namespace stream {
namespace {

constexpr std::string_view kSignature = "TPF0";
constexpr std::string_view kResourceMarker("\xFF\x0A\x00", 3);
// Most objects store fewer properties than this.
constexpr size_t kUsualPropertyCount = 16;
// A name length, which 0 would end the list at, one name byte and a tag.
constexpr size_t kLeastPropertyBytes = 3;

std::string HexByte(uint8_t b) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 15];
}

std::string ByteCount(size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Files copied through old tools carry zero bytes up to a block's end.
bool IsPadding(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

bool IsIntegerTag(uint8_t tag) {
  return tag == uint8_t(Tag::Int8) || tag == uint8_t(Tag::Int16) || tag == uint8_t(Tag::Int32) ||
         tag == uint8_t(Tag::Int64);
}

class BinaryReader {
 public:
  // In place, every view stays in bytes, so none of it may be released.
  explicit BinaryReader(std::string_view bytes, bool inPlace = false, InputRelease* release = nullptr)
      : FBytes(bytes), FPropertyRoom(bytes.size() / kLeastPropertyBytes), FInPlace(inPlace), FRelease(release) {}

  ObjectNode ReadStream() {
    ObjectNode root;
    ReadSignature();
    ReadObject(root);
    ExpectEnd();
    return root;
  }

  void ReadStream(EntrySink& sink) {
    ReadSignature();
    SendObject(sink);
    ExpectEnd();
  }

 private:
  // Objects, lists and collections nest; each level holds one of these.
  class NestingLevel {
   public:
    explicit NestingLevel(BinaryReader& reader) : FReader(reader) {
      if (++FReader.FDepth > kMaxNestingDepth)
        FReader.Fail(FReader.FPos, "nesting deeper than " + std::to_string(kMaxNestingDepth) +
                                       " levels of objects, lists and collections");
    }
    ~NestingLevel() { --FReader.FDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

   private:
    BinaryReader& FReader;
  };

  [[noreturn]] void Fail(size_t offset, const std::string& reason) const {
    throw EReadError(SourcePosition{offset}.Describe() + ": " + reason);
  }

  size_t Left() const { return FBytes.size() - FPos; }

  uint8_t Peek(std::string_view what) const {
    if (Left() == 0) Fail(FPos, "the stream ends where " + std::string(what) + " was expected");
    return static_cast<uint8_t>(FBytes[FPos]);
  }

  uint8_t Byte(std::string_view what) {
    const uint8_t b = Peek(what);
    ++FPos;
    return b;
  }

  // what and detail together name the part ("binary data" " length"); they
  // are joined only for the error, as reading is on the start-up path.
  std::string_view Take(size_t size, std::string_view what, std::string_view detail = {}) {
    if (size > Left())
      Fail(FPos, "the stream ends inside " + std::string(what) + std::string(detail) + " (" + ByteCount(size) +
                     " needed, " + std::to_string(Left()) + " left)");
    const std::string_view part = FBytes.substr(FPos, size);
    FPos += size;
    return part;
  }

  uint64_t Fixed(size_t size, std::string_view what, std::string_view detail = {}) {
    return ReadLittleEndian(Take(size, what, detail));
  }

  // Text whose length comes first: checked against the input before a byte
  // of it is copied. The length has at most 4 bytes, so the size in bytes
  // cannot overflow; multiplying spares a division on every string.
  std::string_view Counted(size_t lengthSize, size_t unitSize, std::string_view what) {
    const size_t at = FPos;
    const uint64_t count = Fixed(lengthSize, what, " length");
    if (count * unitSize > Left())
      Fail(at, std::string(what) + " length " + std::to_string(count) + " runs past the end of the stream (" +
                   ByteCount(Left()) + " left)");
    return Take(count * unitSize, what);
  }

  // A view, so that it is copied once, straight into its place in the tree.
  std::string_view ShortString(std::string_view what) { return Counted(1, 1, what); }

  void SkipResourceHeader() {
    FPos = kResourceMarker.size();
    const size_t end = FBytes.find('\0', FPos);
    if (end == std::string_view::npos) Fail(FPos, "the resource name is not ended by a 0 byte");
    FPos = end + 1;
    Take(2, "the resource's memory flags");
    const size_t at = FPos;
    const uint64_t size = Fixed(4, "the resource size");
    if (size > Left() || !IsPadding(FBytes.substr(FPos + size)))
      Fail(at,
           "the resource size " + std::to_string(size) + " does not match the " + ByteCount(Left()) + " that follow");
    FBytes = FBytes.substr(0, FPos + size);
  }

  void ReadSignature() {
    if (HasResourceHeader(FBytes)) SkipResourceHeader();
    if (FBytes.substr(FPos, kSignature.size()) != kSignature)
      Fail(FPos, FPos == 0 ? "not a form stream: it starts with neither \"TPF0\" nor a resource header"
                           : "the resource holds no form stream: \"TPF0\" expected");
    FPos += kSignature.size();
  }

  void ExpectEnd() const {
    if (!IsPadding(FBytes.substr(FPos))) Fail(FPos, ByteCount(Left()) + " follow the end of the stream");
  }

  // Objects, properties and values are read into their places in the tree
  // rather than moved there: a property is a large record.
  void ReadObject(ObjectNode& node) {
    const NestingLevel level(*this);
    ReadEntry(node);
    while (!AtEndOfChildren()) ReadObject(node.children.emplace_back());
  }

  // Each entry is given to the sink and dropped before the next is read.
  // One entry per level of objects serves them all in turn, so that its
  // room is made once, not for every object of a large window.
  void SendObject(EntrySink& sink, size_t level = 0) {
    const NestingLevel nesting(*this);
    if (level == FEntries.size()) MakeRoom(FEntries.emplace_back().properties);
    ObjectNode& entry = FEntries[level];
    entry.flags = 0;
    entry.position.reset();
    ReadEntry(entry, false);
    sink.BeginTaking(entry);
    if (FRelease != nullptr) FRelease->DoneBelow(FBytes.data() + FPos);
    while (!AtEndOfChildren()) SendObject(sink, level + 1);
    sink.End();
  }

  // fitted: the properties in a list of their own size, as in a tree;
  // else in those node held, reused.
  void ReadEntry(ObjectNode& node, bool fitted = true) {
    node.where.offset = FPos;
    if ((Peek("an object") & 0xF0) == 0xF0) ReadPrefix(node);
    node.className = ShortString("class name");
    node.name = ShortString("object name");
    if (fitted) ReadProperties(node.properties);
    else ReadReusedProperties(node.properties);
  }

  bool AtEndOfChildren() {
    if (Peek("a child object or the end of the children") != 0) return false;
    ++FPos;
    return true;
  }

  void ReadPrefix(ObjectNode& node) {
    const size_t at = FPos;
    const uint8_t prefix = Byte("an object prefix");
    node.flags = prefix & 0x0F;
    if (node.flags == 0 || (node.flags & ~(kInherited | kChildPos | kInline)) != 0)
      Fail(at, "object prefix " + HexByte(prefix) + " holds no known set of flags (1, 2 and 4)");
    if ((node.flags & kChildPos) == 0) return;
    const size_t positionAt = FPos;
    ReadValue(node.position.emplace());
    if (!node.position->IsInteger())
      Fail(positionAt, "the child position is " + node.position->KindName() + ", not an integer");
  }

  // Room is made for what most objects store, as growing the list moves
  // its large entries. All the room made stays within the most properties
  // the stream could hold, so many small objects cannot make the reader
  // allocate far past what the stream's own contents would need.
  void MakeRoom(std::vector<Property>& properties) {
    const size_t room = std::min(kUsualPropertyCount, FPropertyRoom);
    properties.reserve(room);
    FPropertyRoom -= room;
  }

  void ReadProperties(std::vector<Property>& properties) {
    MakeRoom(properties);
    while (Peek("a property or the end of the property list") != 0) ReadProperty(properties.emplace_back());
    ++FPos;
    // Kept at its size: the room made is given back at once, and the next
    // object's list takes its place, rather than every object of a large
    // window holding slots it does not use.
    properties.shrink_to_fit();
  }

  // Each property read over one of the last entry's at its place, so that
  // the room its name and value made serves again.
  void ReadReusedProperties(std::vector<Property>& properties) {
    size_t count = 0;
    while (Peek("a property or the end of the property list") != 0) {
      if (count == properties.size()) properties.emplace_back();
      Property& property = properties[count++];
      property.value.Reset();
      ReadProperty(property);
    }
    ++FPos;
    properties.resize(count);
  }

  void ReadProperty(Property& property) {
    property.where.offset = FPos;
    property.name = ShortString("property name");
    ReadValue(property.value);
  }

  void ReadValue(Value& value) {
    const size_t at = FPos;
    const uint8_t tag = Byte("a value");
    if (tag > kLastTag) Fail(at, "unknown value tag " + std::to_string(tag));
    value.tag = Tag(tag);
    ReadPayload(value);
  }

  void ReadPayload(Value& value) {
    switch (value.tag) {
      case Tag::Null:
      case Tag::False:
      case Tag::True:
      case Tag::Nil: break;
      case Tag::List: ReadList(value); break;
      case Tag::Int8: value.integer = static_cast<int8_t>(Fixed(1, "an int8")); break;
      case Tag::Int16: value.integer = static_cast<int16_t>(Fixed(2, "an int16")); break;
      case Tag::Int32: value.integer = static_cast<int32_t>(Fixed(4, "an int32")); break;
      case Tag::Int64: value.integer = static_cast<int64_t>(Fixed(8, "an int64")); break;
      case Tag::Extended:
      case Tag::Single:
      case Tag::Currency:
      case Tag::Date:
      case Tag::Double: SetFloatPayload(value, Take(FloatPayloadSize(value.tag), value.KindName())); break;
      case Tag::String: value.bytes = ShortString("string"); break;
      case Tag::Ident: value.bytes = ShortString("identifier"); break;
      case Tag::Binary:
        if (FInPlace) value.inPlace = Counted(4, 1, "binary data");
        else value.bytes = Counted(4, 1, "binary data");
        break;
      case Tag::LString: value.bytes = Counted(4, 1, "long string"); break;
      case Tag::Utf8String: value.bytes = Counted(4, 1, "UTF-8 string"); break;
      case Tag::WString: ReadWide(value); break;
      case Tag::Set: ReadSet(value); break;
      case Tag::Collection: ReadCollection(value); break;
    }
  }

  void ReadWide(Value& value) {
    const std::string_view units = Counted(4, 2, "wide string");
    value.wide.resize(units.size() / 2);
    for (size_t i = 0; i < value.wide.size(); ++i)
      value.wide[i] = static_cast<char16_t>(ReadLittleEndian(units.substr(2 * i, 2)));
  }

  void ReadList(Value& value) {
    const NestingLevel level(*this);
    while (Peek("a list element or the end of the list") != 0) ReadValue(value.list.emplace_back());
    ++FPos;
  }

  void ReadSet(Value& value) {
    for (std::string_view name = ShortString("set element"); !name.empty(); name = ShortString("set element"))
      value.set.emplace_back(name);
  }

  void ReadCollection(Value& value) {
    const NestingLevel level(*this);
    while (Peek("a collection item or the end of the collection") != 0) {
      CollectionItem item;
      if (IsIntegerTag(Peek("a collection item"))) ReadValue(item.order.emplace().emplace_back());
      const size_t at = FPos;
      const uint8_t tag = Byte("a collection item");
      if (tag != uint8_t(Tag::List))
        Fail(at, "a collection item starts with tag " + std::to_string(tag) + " where a list (tag 1) was expected");
      ReadProperties(item.properties);
      value.items.push_back(std::move(item));
    }
    ++FPos;
  }

  std::string_view FBytes;
  size_t FPropertyRoom;  // properties that room may still be made for
  const bool FInPlace;   // binary data as views into FBytes
  InputRelease* const FRelease;
  size_t FPos = 0;
  int FDepth = 0;
  std::deque<ObjectNode> FEntries;  // the entry being sent at each level
};

}  // namespace

bool HasResourceHeader(std::string_view bytes) { return bytes.substr(0, kResourceMarker.size()) == kResourceMarker; }

bool LooksBinary(std::string_view bytes) {
  return bytes.substr(0, kSignature.size()) == kSignature || HasResourceHeader(bytes);
}

ObjectNode ReadBinary(std::string_view bytes) { return BinaryReader(bytes).ReadStream(); }

void ReadBinaryEntries(std::string_view bytes, EntrySink& sink, InputRelease* release) {
  BinaryReader(bytes, false, release).ReadStream(sink);
}

void ReadBinaryEntriesInPlace(std::string_view bytes, EntrySink& sink) { BinaryReader(bytes, true).ReadStream(sink); }

}  // namespace stream
