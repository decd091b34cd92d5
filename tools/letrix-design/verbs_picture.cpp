#include "core/exceptions.h"
#include "design_host.h"
#include "file_io.h"
#include "graphics/font_list.h"
#include "picture_output.h"
#include "verbs.h"

namespace design {

int Render(const CommandLine& cmd, std::ostream& err) {
  if (!cmd.output) throw UsageError{"render demande -o SORTIE.bmp ou SORTIE.png"};
  UseFontDirectory(cmd.fonts);
  const auto letrix = NewLetrix();
  letrix->SetName("Letrix1");
  for (const std::string& assignment : cmd.operands) ApplyAssignment(*letrix, assignment);
  if (letrix->Picture()->Empty()) {
    err << "letrix-design: Titre est vide : aucune image n'est dessinée\n";
    return 1;
  }
  WriteFileAtomically(*cmd.output, EncodePicture(*letrix->Picture()->Graphic(), *cmd.output));
  return 0;
}

int Fonts(const CommandLine& cmd, std::ostream& out) {
  UseFontDirectory(cmd.fonts);
  for (const AnsiString& name : InstalledFontFamilies()) out << Win1252ToUtf8(name) << '\n';
  return 0;
}

}  // namespace design
