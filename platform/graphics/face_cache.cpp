#include "graphics/face_cache.h"

#include <climits>
#include <exception>
#include <map>
#include <string>
#include <variant>

#include "core/exceptions.h"

namespace text {
namespace {

// FreeType takes pixel sizes up to this and quietly draws larger ones at it.
// A glyph's mask is drawn only within a picture, whose size has its own
// bound, so no lower cap is needed.
constexpr int kMaxEmPixels = 0xFFFF;
// A font height of 0 asks for the platform's default size, 8 points.
constexpr int kDefaultEmPixels = 8 * kScreenPixelsPerInch / 72;

struct FaceKey {
  AnsiString Name;
  bool Bold;
  bool Italic;
  int Height;
  auto operator<=>(const FaceKey&) const = default;
};

int CellAt(FT_Face face, int em) {
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return INT_MAX;
  return AscentOf(face) + DescentOf(face);
}

// A positive font height is the cell height: the largest em whose cell fits.
int EmForCell(FT_Face face, int cell) {
  const FT_Long designCell = face->ascender - face->descender;
  const int64_t estimate = designCell > 0 ? int64_t{cell} * face->units_per_EM / designCell : cell;
  if (estimate > kMaxEmPixels) throw EOutOfResources();
  int em = std::max(1, static_cast<int>(estimate));
  while (em > 1 && CellAt(face, em) > cell) --em;
  while (em < kMaxEmPixels && CellAt(face, em + 1) <= cell) ++em;
  return em;
}

// A negative font height is the em size in pixels.
int EmPixels(FT_Face face, int height) {
  if (height == 0) return kDefaultEmPixels;
  if (height > 0) return EmForCell(face, height);
  if (-int64_t{height} > kMaxEmPixels) throw EOutOfResources();
  return -height;
}

std::string Quoted(const AnsiString& name) { return "« " + Win1252ToUtf8(name) + " »"; }

std::unique_ptr<SizedFace> Open(FT_Library library, const FaceKey& key) {
  if (library == nullptr) throw Exception("FreeType n'a pas pu démarrer");
  std::optional<fonts::FaceFile> file = fonts::MatchFace(key.Name, key.Bold, key.Italic);
  if (!file) throw Exception("Aucune police pour " + Quoted(key.Name));
  FT_Face raw = nullptr;
  if (FT_New_Face(library, file->Path.c_str(), file->Index, &raw) != 0)
    throw Exception("Police illisible pour " + Quoted(key.Name) + " : " + file->Path);
  FacePtr face(raw);
  if (!FT_IS_SCALABLE(raw)) throw Exception("Police non vectorielle pour " + Quoted(key.Name) + " : " + file->Path);
  const int em = EmPixels(raw, key.Height);
  if (FT_Set_Pixel_Sizes(raw, 0, static_cast<FT_UInt>(em)) != 0)
    throw Exception("Taille " + std::to_string(em) + " refusée par la police " + file->Path);
  // Judged from the face itself: fontconfig's match reports the style asked
  // for when its configuration would synthesise it.
  const bool synthBold = key.Bold && (raw->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  const bool synthItalic = key.Italic && (raw->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
  return std::make_unique<SizedFace>(std::move(face), std::move(*file), synthBold, synthItalic);
}

class FaceCache {
 public:
  FaceCache() {
    if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
  }
  ~FaceCache() {
    FFaces.clear();
    if (FLibrary) FT_Done_FreeType(FLibrary);
  }
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  SizedFace& Find(const FaceKey& key) {
    auto it = FFaces.find(key);
    if (it == FFaces.end()) it = FFaces.emplace(key, Opened(key)).first;
    if (auto* failure = std::get_if<std::exception_ptr>(&it->second)) std::rethrow_exception(*failure);
    return *std::get<std::unique_ptr<SizedFace>>(it->second);
  }
  void Clear() { FFaces.clear(); }

 private:
  using Entry = std::variant<std::unique_ptr<SizedFace>, std::exception_ptr>;
  Entry Opened(const FaceKey& key) {
    try {
      return Open(FLibrary, key);
    } catch (const Exception&) {
      return std::current_exception();
    }
  }

  FT_Library FLibrary = nullptr;
  std::map<FaceKey, Entry> FFaces;
};

FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

}  // namespace

SizedFace& FaceFor(const TFont& font) {
  const TFontStyles style = font.Style();
  return Cache().Find({font.Name(), (style & fsBold) != 0, (style & fsItalic) != 0, font.Height()});
}

void ClearFaces() { Cache().Clear(); }

}  // namespace text
