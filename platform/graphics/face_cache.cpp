#include <letrix/graphics/face_cache.h>

#include <climits>
#include <exception>
#include <list>
#include <map>
#include <string>
#include <variant>

#include <letrix/core/exceptions.h>

namespace text {
namespace {

// FreeType takes pixel sizes up to this and quietly draws larger ones at it.
// A glyph's mask is drawn only within a picture, whose size has its own
// bound, so no lower cap is needed.
constexpr int kMaxEmPixels = 0xFFFF;
// A font height of 0 asks for the platform's default size, 8 points.
constexpr int kDefaultEmPixels = 8 * kScreenPixelsPerInch / 72;

// What a font asks for, and what it is drawn with: a file's face at a size.
struct NameKey {
  AnsiString Name;
  bool Bold;
  bool Italic;
  auto operator<=>(const NameKey&) const = default;
};

struct FileKey {
  std::string Path;
  int Index;
  bool Bold;
  bool Italic;
  int Height;
  auto operator<=>(const FileKey&) const = default;
};

// Enough for every face a window uses at once, and few enough that the
// faces held stay within a few megabytes: a face is some hundreds of
// kilobytes, a name's match a few hundred bytes.
constexpr size_t kMaxFaces = 64;
constexpr size_t kMaxNames = 4096;

// The most recently used entries, up to a bound; an entry is a value or the
// failure that making it threw.
template <class Key, class Value>
class RecentEntries {
 public:
  explicit RecentEntries(size_t bound) : FBound(bound) {}

  template <class Make>
  Value& Find(const Key& key, Make make) {
    auto it = FIndex.find(key);
    if (it != FIndex.end()) {
      FOrder.splice(FOrder.begin(), FOrder, it->second);
    } else {
      FOrder.emplace_front(key, Made(make));
      it = FIndex.emplace(key, FOrder.begin()).first;
      if (FOrder.size() > FBound) {
        FIndex.erase(FOrder.back().first);
        FOrder.pop_back();
      }
    }
    auto& entry = it->second->second;
    if (auto* failure = std::get_if<std::exception_ptr>(&entry)) std::rethrow_exception(*failure);
    return std::get<Value>(entry);
  }
  void Clear() {
    FIndex.clear();
    FOrder.clear();
  }

 private:
  using Entry = std::variant<Value, std::exception_ptr>;
  template <class Make>
  static Entry Made(Make make) {
    try {
      return make();
    } catch (const Exception&) {
      return std::current_exception();
    }
  }

  size_t FBound;
  std::list<std::pair<Key, Entry>> FOrder;  // most recent first
  std::map<Key, typename std::list<std::pair<Key, Entry>>::iterator> FIndex;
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

fonts::FaceFile Match(const NameKey& key) {
  std::optional<fonts::FaceFile> file = fonts::MatchFace(key.Name, key.Bold, key.Italic);
  if (!file) throw Exception("Aucune police pour " + Quoted(key.Name));
  return std::move(*file);
}

// Its failures name the file, which any number of face names may lead to.
std::unique_ptr<SizedFace> Open(FT_Library library, const fonts::FaceFile& file, const FileKey& key) {
  if (library == nullptr) throw Exception("FreeType n'a pas pu démarrer");
  FT_Face raw = nullptr;
  if (FT_New_Face(library, file.Path.c_str(), file.Index, &raw) != 0)
    throw Exception("Police illisible : " + file.Path);
  FacePtr face(raw);
  if (!FT_IS_SCALABLE(raw)) throw Exception("Police non vectorielle : " + file.Path);
  const int em = EmPixels(raw, key.Height);
  if (FT_Set_Pixel_Sizes(raw, 0, static_cast<FT_UInt>(em)) != 0)
    throw Exception("Taille " + std::to_string(em) + " refusée par la police " + file.Path);
  // Judged from the face itself: fontconfig's match reports the style asked
  // for when its configuration would synthesise it.
  const bool synthBold = key.Bold && (raw->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  const bool synthItalic = key.Italic && (raw->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
  return std::make_unique<SizedFace>(std::move(face), file, synthBold, synthItalic);
}

class FaceCache {
 public:
  FaceCache() {
    if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
  }
  ~FaceCache() {
    FFaces.Clear();
    if (FLibrary) FT_Done_FreeType(FLibrary);
  }
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  const fonts::FaceFile& FileFor(const NameKey& key) {
    return FNames.Find(key, [&] { return Match(key); });
  }
  SizedFace& Find(const NameKey& name, int height) {
    const fonts::FaceFile file = FileFor(name);
    const FileKey key{file.Path, file.Index, name.Bold, name.Italic, height};
    return *FFaces.Find(key, [&] { return Open(FLibrary, file, key); });
  }
  void Clear() {
    FFaces.Clear();
    FNames.Clear();
  }

 private:
  FT_Library FLibrary = nullptr;
  RecentEntries<NameKey, fonts::FaceFile> FNames{kMaxNames};
  RecentEntries<FileKey, std::unique_ptr<SizedFace>> FFaces{kMaxFaces};
};

FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

}  // namespace

namespace {
NameKey NameKeyOf(const TFont& font) {
  const TFontStyles style = font.Style();
  return {font.Name(), (style & fsBold) != 0, (style & fsItalic) != 0};
}
}  // namespace

SizedFace& FaceFor(const TFont& font) { return Cache().Find(NameKeyOf(font), font.Height()); }

fonts::FaceFile FaceFileFor(const TFont& font) { return Cache().FileFor(NameKeyOf(font)); }

void ClearFaces() { Cache().Clear(); }

}  // namespace text
