#include <letrix/graphics/face_tables.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <letrix/graphics/font_config.h>

namespace text {
namespace {

constexpr int kMaxEmPixels = 2048;

uint32_t Be(const std::string& bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}
int32_t BeSigned16(const std::string& bytes, size_t at) { return static_cast<int16_t>(Be(bytes, at, 2)); }

// FreeType's fixed-point arithmetic: on magnitudes, rounded half up.
int64_t MulFix(int64_t a, int64_t b) {
  const int64_t product = (std::llabs(a) * std::llabs(b) + 0x8000) >> 16;
  return (a < 0) != (b < 0) ? -product : product;
}
int64_t DivFix(int64_t a, int64_t b) { return ((a << 16) + (b >> 1)) / b; }
int64_t PixCeil(int64_t v) { return (v + 63) & -64; }
int64_t PixFloor(int64_t v) { return v & -64; }
int CeilPixels(int64_t v) { return static_cast<int>((v + 63) >> 6); }

// The tables of one font file, read as asked for.
class FontFile {
 public:
  explicit FontFile(const std::string& path) : FIn(path, std::ios::binary) {
    const std::string head = Read(0, 12);
    if (!head.empty()) FDirectory = head + Read(12, Be(head, 4, 2) * size_t{16});
  }

  // Plain TrueType outlines: not a collection, not CFF.
  bool IsTrueType() const {
    return FDirectory.size() >= 12 && (Be(FDirectory, 0, 4) == 0x00010000 || FDirectory.compare(0, 4, "true") == 0);
  }
  bool Has(const char* tag) const { return Record(tag) != 0; }
  // The table's first count bytes; empty when it is missing or shorter.
  std::string Table(const char* tag, size_t count) {
    const size_t at = Record(tag);
    if (at == 0 || Be(FDirectory, at + 12, 4) < count) return {};
    return Read(Be(FDirectory, at + 8, 4), count);
  }

 private:
  // Where the table's record is in the directory; 0 when there is none.
  size_t Record(const char* tag) const {
    for (size_t at = 12; at + 16 <= FDirectory.size(); at += 16)
      if (FDirectory.compare(at, 4, tag) == 0) return at;
    return 0;
  }
  std::string Read(uint32_t offset, size_t count) {
    std::string bytes(count, '\0');
    FIn.clear();
    FIn.seekg(offset);
    if (!FIn.read(bytes.data(), static_cast<std::streamsize>(count))) return {};
    return bytes;
  }

  std::ifstream FIn;
  std::string FDirectory;  // the offset table and its records
};

// The face's design units: what its line metrics at any size are made of.
struct DesignMetrics {
  int64_t UnitsPerEm = 0;
  int64_t Ascender = 0;
  int64_t Descender = 0;
};

std::optional<DesignMetrics> ReadDesignMetrics(const fonts::FaceFile& file) {
  if (file.Index != 0) return std::nullopt;
  FontFile font(file.Path);
  // Variations and typographic-metrics flags change what FreeType reports.
  if (!font.IsTrueType() || !font.Has("glyf") || font.Has("fvar")) return std::nullopt;
  const std::string head = font.Table("head", 54), hhea = font.Table("hhea", 36), os2 = font.Table("OS/2", 64);
  if (head.empty() || hhea.empty() || os2.empty() || Be(head, 12, 4) != 0x5F0F3CF5) return std::nullopt;
  const DesignMetrics design{Be(head, 18, 2), BeSigned16(hhea, 4), BeSigned16(hhea, 6)};
  const bool useTypoMetrics = (Be(os2, 62, 2) & 0x80) != 0;
  if (design.UnitsPerEm < 16 || design.UnitsPerEm > 16384 || (design.Ascender == 0 && design.Descender == 0) ||
      useTypoMetrics)
    return std::nullopt;
  return design;
}

std::optional<LineMetrics> ScaledMetrics(const DesignMetrics& design, int emPixels) {
  if (emPixels <= 0 || emPixels > kMaxEmPixels) return std::nullopt;
  const int64_t yScale = DivFix(int64_t{emPixels} << 6, design.UnitsPerEm);
  // Rounded outwards to whole pixels, as FreeType's size metrics are.
  const int64_t ascent = PixCeil(MulFix(design.Ascender, yScale)), descent = PixFloor(MulFix(design.Descender, yScale));
  return LineMetrics{CeilPixels(ascent), CeilPixels(-descent)};
}

std::optional<DesignMetrics> MatchDesignMetrics(const AnsiString& name, bool bold, bool italic) {
  const std::optional<fonts::FaceFile> file = fonts::MatchFace(name, bold, italic);
  if (!file) return std::nullopt;
  return ReadDesignMetrics(*file);
}

// Every form measures its font when it is read: a match and a file read
// each time would cost more than the rest of reading a window. Kept per
// face and style, not size, so that a face read ahead serves any scaling.
struct DesignCache {
  std::mutex FLock;
  std::map<std::tuple<AnsiString, bool, bool>, std::optional<DesignMetrics>> FFaces;
};

DesignCache& Designs() {
  static DesignCache cache;
  return cache;
}

}  // namespace

std::optional<LineMetrics> TableLineMetrics(const fonts::FaceFile& file, int emPixels) {
  const std::optional<DesignMetrics> design = ReadDesignMetrics(file);
  if (!design) return std::nullopt;
  return ScaledMetrics(*design, emPixels);
}

namespace {
std::optional<DesignMetrics> DesignFor(const TFont& font) {
  // The font thread may be reading this very face (ReadTableMetricsAhead).
  fonts::AwaitConfigAhead();
  const TFontStyles style = font.Style();
  const auto key = std::make_tuple(font.Name(), (style & fsBold) != 0, (style & fsItalic) != 0);
  DesignCache& cache = Designs();
  const std::lock_guard lock(cache.FLock);
  auto found = cache.FFaces.find(key);
  if (found == cache.FFaces.end()) found = cache.FFaces.emplace(key, std::apply(MatchDesignMetrics, key)).first;
  return found->second;
}
}  // namespace

std::optional<int> TableTextHeight(const TFont& font) {
  if (font.Height() >= 0) return std::nullopt;
  const std::optional<DesignMetrics> design = DesignFor(font);
  if (!design) return std::nullopt;
  const std::optional<LineMetrics> metrics = ScaledMetrics(*design, -font.Height());
  if (!metrics) return std::nullopt;
  return metrics->Ascent + metrics->Descent;
}

void ReadTableMetricsAhead(const TFont& font) { DesignFor(font); }

void ClearTableTextHeights() {
  DesignCache& cache = Designs();
  const std::lock_guard lock(cache.FLock);
  cache.FFaces.clear();
}

}  // namespace text
