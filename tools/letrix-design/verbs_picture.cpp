/*
 * Two command-line verbs: one sets PROPERTY=VALUE operands on a fresh component and writes the
 * picture that results, the other prints the installed font families, one per line, in UTF-8. Both
 * refuse wrong operands with a UsageError before doing any work, and both set the font folder
 * before a font is looked up. An empty picture writes no output and gives exit code 1.
 */
#include <cerrno>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/design_host.h>
#include <letrix/graphics/font_list.h>
#include <letrix/designing/picture_faces.h>
#include "picture_output.h"
#include <letrix/designing/font_folder.h>
#include "verbs.h"

namespace design {

int Render(const CommandLine& cmd, Streams io) {
  if (!cmd.output) throw UsageError{"render needs -o OUT.bmp or OUT.png"};
  const std::string form = PictureForm(*cmd.output, cmd.to);
  for (const std::string& operand : cmd.operands)
    if (!IsAssignment(operand)) throw UsageError{"render takes PROPERTY=VALUE arguments, not " + QuotedValue(operand)};
  UseFontDirectory(cmd.fonts);
  const auto letrix = NewLetrix();
  letrix->SetName("Letrix1");
  for (const std::string& assignment : cmd.operands) ApplyAssignment(*letrix, assignment);
  if (letrix->Picture()->Empty()) {
    io.err << "letrix-design: Titre is empty: no picture is rendered\n";
    return 1;
  }
  // Written before the warnings, so a substituted font or a missing glyph is told on the error
  // stream but still leaves a picture and exit code 0.
  WriteOutput(*cmd.output, EncodePicture(*letrix->Picture()->Graphic(), form), io);
  const std::vector<PictureFace> faces = {PictureFaceOf(*letrix)};
  WarnOfSubstitutes(faces, io.err);
  WarnOfMissingGlyphs(faces, io.err);
  return 0;
}

int Fonts(const CommandLine& cmd, Streams io) {
  if (!cmd.operands.empty()) throw UsageError{"fonts takes no operand, not " + QuotedValue(cmd.operands.front())};
  UseFontDirectory(cmd.fonts);
  const auto families = InstalledFontFamilies();
  errno = 0;  // so that a failed write gives its own reason
  for (const AnsiString& name : families) io.out << Win1252ToUtf8(name) << '\n';
  return 0;
}

}  // namespace design
