#include "core/exceptions.h"
#include "design_host.h"
#include "graphics/font_list.h"
#include "picture_faces.h"
#include "picture_output.h"
#include "verbs.h"

namespace design {

int Render(const CommandLine& cmd, Streams io) {
  if (!cmd.output) throw UsageError{"render needs -o OUT.bmp or OUT.png"};
  UseFontDirectory(cmd.fonts);
  const auto letrix = NewLetrix();
  letrix->SetName("Letrix1");
  for (const std::string& assignment : cmd.operands) ApplyAssignment(*letrix, assignment);
  if (letrix->Picture()->Empty()) {
    io.err << "letrix-design: Titre is empty: no picture is rendered\n";
    return 1;
  }
  WriteOutput(*cmd.output, EncodePicture(*letrix->Picture()->Graphic(), *cmd.output), io);
  WarnOfSubstitutes({PictureFaceOf(*letrix)}, io.err);
  return 0;
}

int Fonts(const CommandLine& cmd, Streams io) {
  UseFontDirectory(cmd.fonts);
  for (const AnsiString& name : InstalledFontFamilies()) io.out << Win1252ToUtf8(name) << '\n';
  return 0;
}

}  // namespace design
