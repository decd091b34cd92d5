/*
 * Holds a picture's one bitmap behind a shared pointer and converts it to and from its stored
 * record. A change swaps the pointer for another bitmap and then raises OnChange, so the handler
 * already sees the new picture, and holders of the earlier bitmap keep it untouched. Data writes
 * the record and SetData reads it back, checking each length before using the bytes it covers.
 */
#include <letrix/graphics/picture.h>

#include <utility>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>

namespace {

// The only graphic class this platform knows.
constexpr std::string_view kBitmapClass = "TBitmap";

[[noreturn]] void Fail(const std::string& detail) {
  throw EInvalidGraphic("Image bitmap incorrecte : enregistrement Picture.Data " + detail);
}

// Least significant byte first whatever the machine's own order: 258 is stored as 2, 1, 0, 0.
void PutU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t GetU32(std::string_view bytes) {
  uint32_t value = 0;
  // Without the unsigned cast, a byte above 127 could sign-extend and set all the higher bits.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  return value;
}

}  // namespace

const ClassInfo& TPicture::StaticClass() {
  static const ClassInfo info(
      "TPicture", &TPersistent::StaticClass(), nullptr,
      {prop::Binary<TPicture>("Data", &TPicture::Data, &TPicture::SetData, Stored::When([](const TPersistent& p) {
                                return !static_cast<const TPicture&>(p).Empty();
                              }))});
  return info;
}

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(const TBitmap* bitmap) {
  std::shared_ptr<TBitmap> copy;
  if (bitmap != nullptr) {
    copy = std::make_shared<TBitmap>();
    // Copying before FBitmap is replaced keeps the source alive even when it is this picture's own
    // bitmap.
    copy->Assign(bitmap);
  }
  FBitmap = std::move(copy);
  Changed();
}

void TPicture::SetGraphic(TBitmap&& bitmap) {
  auto taken = std::make_shared<TBitmap>();
  taken->TakePixels(bitmap);
  FBitmap = std::move(taken);
  Changed();
}

void TPicture::SetGraphic(std::shared_ptr<const TBitmap> bitmap) {
  // Shared only with holders that never draw on it (see SharedGraphic).
  FBitmap = std::const_pointer_cast<TBitmap>(std::move(bitmap));
  Changed();
}

// Class name as a short string, the file's size, then the file.
std::string TPicture::Data() const {
  if (Empty()) return {};
  const std::string file = FBitmap->SaveToBmp();
  std::string record(1, static_cast<char>(kBitmapClass.size()));
  record += kBitmapClass;
  PutU32(record, static_cast<uint32_t>(file.size()));
  return record + file;
}

// For TBitmap, byte 0 holds 7, the name fills bytes 1 to 7, the size bytes 8 to 11, and the file
// starts at byte 12.
void TPicture::SetData(std::string_view record) {
  if (record.empty()) return SetGraphic(nullptr);
  const size_t nameLength = static_cast<unsigned char>(record[0]);
  if (record.size() < 1 + nameLength)
    Fail("tronqué : nom de classe de " + std::to_string(nameLength) + " octets à l'octet 1");
  if (record.substr(1, nameLength) != kBitmapClass) return;  // a class we lack: skipped
  const size_t sizeAt = 1 + nameLength;
  if (record.size() < sizeAt + 4) Fail("tronqué : taille du fichier à l'octet " + std::to_string(sizeAt));
  const uint32_t fileSize = GetU32(record.substr(sizeAt, 4));
  const size_t present = record.size() - sizeAt - 4;
  // The sizes must match exactly, so surplus bytes are refused as well as missing ones.
  if (present != fileSize)
    Fail("de " + std::to_string(present) + " octets après la taille " + std::to_string(fileSize) +
         " annoncée à l'octet " + std::to_string(sizeAt));
  // A bitmap of no bytes is how an empty one is stored.
  if (fileSize == 0) return SetGraphic(nullptr);
  // Made shared at once: one allocation for the bitmap and its count.
  auto bitmap = std::make_shared<TBitmap>();
  // Loaded apart from FBitmap, so a throw here leaves the shown picture in place and OnChange
  // unraised.
  bitmap->LoadFromBmp(record.substr(sizeAt + 4));
  FBitmap = std::move(bitmap);
  Changed();
}

void TPicture::Assign(const TPersistent* source) {
  if (const auto* picture = dynamic_cast<const TPicture*>(source)) return SetGraphic(picture->Graphic());
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) return SetGraphic(bitmap);
  TPersistent::Assign(source);
}
