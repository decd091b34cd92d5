/*
 * Records which font file each picture under a root resolves to, then turns the records into
 * warnings. Both collectors share one walk and differ only in their filter; the warning functions
 * read the finished records and look up no font themselves.
 */
#include <letrix/designing/picture_faces.h>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/design_host.h>
#include <letrix/graphics/text_engine.h>

namespace design {

PictureFace PictureFaceOf(const TLetrix& letrix) {
  PictureFace face{letrix.Name(), letrix.Font()->Name(), {}, false, {}, {}};
  try {
    const fonts::FaceFile file = text::FaceFileOf(*letrix.Font());
    face.file = file.Path;
    face.substitute = file.Substitute;
    // Comes after file and substitute are set, so if this call throws, the record holds them along
    // with the error.
    face.missing = text::MissingGlyphs(*letrix.Font(), letrix.Titre());
  } catch (const Exception& e) {
    // Recorded rather than thrown, so that one unusable face does not stop the walk over the other
    // pictures.
    face.error = e.Message();
  }
  return face;
}

namespace {
// The filter runs before PictureFaceOf, so a picture it turns down costs no font lookup.
template <class Wanted>
std::vector<PictureFace> FacesOf(const TComponent& root, Wanted wanted) {
  std::vector<PictureFace> faces;
  for (const TComponent* c : AllComponents(root))
    if (const auto* letrix = dynamic_cast<const TLetrix*>(c); letrix != nullptr && wanted(*letrix))
      faces.push_back(PictureFaceOf(*letrix));
  return faces;
}
}  // namespace

std::vector<PictureFace> PictureFaces(const TComponent& root) {
  return FacesOf(root, [](const TLetrix&) { return true; });
}

std::vector<PictureFace> RenderedPictureFaces(const TComponent& root) {
  return FacesOf(root, [](const TLetrix& letrix) { return !letrix.Titre().empty(); });
}

void WarnOfSubstitutes(const std::vector<PictureFace>& faces, std::ostream& err) {
  for (const PictureFace& f : faces)
    if (f.substitute)
      err << "letrix-design: warning: " << (f.picture.empty() ? "a picture" : QuotedName(f.picture))
          << " asks for the face " << QuotedValue(Win1252ToUtf8(f.face))
          << ", which is not installed here: rendered with " << QuotedName(f.file) << '\n';
}

void WarnOfMissingGlyphs(const std::vector<PictureFace>& faces, std::ostream& err) {
  for (const PictureFace& f : faces) {
    if (f.missing.empty()) continue;
    err << "letrix-design: warning: " << (f.picture.empty() ? "a picture" : QuotedName(f.picture)) << ": the face "
        << QuotedValue(Win1252ToUtf8(f.face)) << " (" << QuotedName(f.file) << ") has no glyph for";
    // Converted one Windows-1252 byte at a time: 0x80, the euro sign, becomes three bytes of
    // UTF-8.
    for (const char c : f.missing) err << ' ' << QuotedValue(Win1252ToUtf8(AnsiString(1, c)));
    err << ", drawn as its placeholder\n";
  }
}

}  // namespace design
