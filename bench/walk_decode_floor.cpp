/*
 * Walks a binary form stream once, front to back, decoding the bitmaps under Picture.Data and
 * stepping over other values. The methods share the cursor FPos, and each reader expects it at the
 * start of its own item, so calls must follow the stream's order. Object reads a header, leaves
 * the properties to Properties, then recurses into the children; a zero byte closes each of these
 * lists.
 */
#include "walk_decode_floor.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace bench {
namespace {

class Walker {
 public:
  explicit Walker(std::string_view bytes) : FBytes(bytes) {}

  std::vector<bmp::Image> Walk() {
    if (FBytes.substr(0, 3) == std::string_view("\xFF\x0A\x00", 3)) {
      FPos = FBytes.find('\0', 3) + 1 + 2 + 4;  // name, memory flags, size
    }
    FPos += 4;  // "TPF0"
    Object();
    return std::move(FPictures);
  }

 private:
  uint8_t Byte() {
    if (FPos >= FBytes.size()) throw std::runtime_error("the stream ends early");
    return static_cast<uint8_t>(FBytes[FPos++]);
  }

  uint32_t U32() {
    uint32_t v = 0;
    std::memcpy(&v, Take(4).data(), 4);
    return v;
  }

  std::string_view Take(size_t n) {
    if (n > FBytes.size() - FPos) throw std::runtime_error("the stream ends early");
    FPos += n;
    return FBytes.substr(FPos - n, n);
  }

  std::string_view Short() { return Take(Byte()); }

  void Object() {
    // A first byte of 0xF0 or above is a flags byte, not the class name's length. 0xF1 is consumed
    // alone; 0xF2 has bit 1 set, so a position value follows and is skipped.
    if ((static_cast<uint8_t>(FBytes[FPos]) & 0xF0) == 0xF0 && (Byte() & 2) != 0) Value();
    Short();
    Short();
    Properties();
    while (FBytes[FPos] != 0) Object();
    ++FPos;
  }

  void Properties() {
    while (FBytes[FPos] != 0) {
      const std::string_view name = Short();
      // The tag is only peeked at, so that Value can still read it when this is no picture.
      if (name.ends_with("Picture.Data") && FBytes[FPos] == 10) {
        ++FPos;
        Picture(Take(U32()));
      } else {
        Value();
      }
    }
    ++FPos;
  }

  // Class name as a short string, the file's size, then the BMP file.
  void Picture(std::string_view record) {
    // With the class name "TBitmap" the BMP starts at 1 + 7 + 4 = 12.
    const size_t file = 1 + static_cast<uint8_t>(record[0]) + 4;
    FPictures.push_back(bmp::Read(record.substr(file)));
  }

  void Value() {
    switch (Byte()) {
      case 0:
      case 8:
      case 9:
      case 13: break;  // Null, False, True, nil
      case 1:          // a list
        while (FBytes[FPos] != 0) Value();
        ++FPos;
        break;
      case 2: Take(1); break;
      case 3: Take(2); break;
      case 4:
      case 15: Take(4); break;
      case 16:
      case 17:
      case 19:
      case 21: Take(8); break;
      case 5: Take(10); break;
      case 6:
      case 7: Short(); break;
      case 10:
      case 12:
      case 20: Take(U32()); break;
      // The length counts two-byte units; it is widened before doubling so that the product is not
      // cut to 32 bits where size_t is larger.
      case 18: Take(2 * size_t{U32()}); break;
      case 11:  // a set
        while (!Short().empty()) {}
        break;
      case 14:  // a collection of items, each an optional order and a list
        while (FBytes[FPos] != 0) {
          // A byte other than 1 starts the item's order value; the 1 after it opens the property
          // list.
          if (FBytes[FPos] != 1) Value();
          ++FPos;
          Properties();
        }
        ++FPos;
        break;
      default: throw std::runtime_error("unknown value tag");
    }
  }

  std::string_view FBytes;
  size_t FPos = 0;
  std::vector<bmp::Image> FPictures;
};

}  // namespace

std::vector<bmp::Image> WalkAndDecode(std::string_view file) { return Walker(file).Walk(); }

}  // namespace bench
