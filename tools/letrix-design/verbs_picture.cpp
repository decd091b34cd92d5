/*
 * Renders one picture from PROPERTY=VALUE arguments, with no description file, and lists the
 * installed font families. Both verbs pass cmd.fonts to UseFontDirectory before they make a
 * component or list the families.
 */
#include <cerrno>

#include "core/exceptions.h"
#include "design_host.h"
#include "graphics/font_list.h"
#include "picture_faces.h"
#include "picture_output.h"
#include "verbs.h"

namespace design {

int Render(const CommandLine& cmd, Streams io) {
  if (!cmd.output) throw UsageError{"render needs -o OUT.bmp or OUT.png"};
  for (const std::string& operand : cmd.operands)
    if (!IsAssignment(operand)) throw UsageError{"render takes PROPERTY=VALUE arguments, not '" + operand + "'"};
  UseFontDirectory(cmd.fonts);
  const auto letrix = NewLetrix();
  letrix->SetName("Letrix1");
  // Applied in the order given, so when a property is named twice the later value is set last.
  for (const std::string& assignment : cmd.operands) ApplyAssignment(*letrix, assignment);
  // An empty picture has no graphic to encode, so the verb ends here, before Graphic() is
  // dereferenced and with no output written.
  if (letrix->Picture()->Empty()) {
    io.err << "letrix-design: Titre is empty: no picture is rendered\n";
    return 1;
  }
  WriteOutput(*cmd.output, EncodePicture(*letrix->Picture()->Graphic(), *cmd.output), io);
  WarnOfSubstitutes({PictureFaceOf(*letrix)}, io.err);
  return 0;
}

int Fonts(const CommandLine& cmd, Streams io) {
  if (!cmd.operands.empty()) throw UsageError{"fonts takes no operand, not '" + cmd.operands.front() + "'"};
  UseFontDirectory(cmd.fonts);
  const auto families = InstalledFontFamilies();
  errno = 0;  // so that a failed write gives its own reason
  for (const AnsiString& name : families) io.out << Win1252ToUtf8(name) << '\n';
  return 0;
}

}  // namespace design
