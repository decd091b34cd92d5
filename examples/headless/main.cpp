// A program of one's own that uses the installed model without a window
// system: it renders one picture to hello.png, and reads a window
// description, renders its pictures and writes it as cards.bin, the binary
// form a program embeds.
//   headless OUTPUT_FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include <letrix/designing/design_host.h>
#include <letrix/graphics/png.h>

namespace {

// A window of two pictures in the text form; their bitmaps are made when
// the description is rendered.
const char* const kCards = R"(object Cards: TForm
  Caption = 'Cards'
  ClientHeight = 120
  ClientWidth = 260
  object Hearts: TLetrix
    Left = 10
    Top = 10
    Width = 100
    Height = 40
    Titre = 'Hearts'
    Font.Color = clRed
    Font.Height = -24
    Font.Name = 'DejaVu Sans'
    CouleurFond = clWhite
    Cadre = caStandard
  end
  object Spades: TLetrix
    Left = 10
    Top = 64
    Width = 100
    Height = 40
    Titre = 'Spades'
    Font.Height = -24
    Font.Name = 'DejaVu Sans'
    CouleurFond = clSilver
    Cadre = ca3DRaised
  end
end
)";

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
  std::cout << "wrote " << path << " (" << bytes.size() << " bytes)\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: headless OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    // One picture: made in the designing state, so each change renders it.
    const auto hello = design::NewLetrix();
    hello->SetTitre("Hello");
    design::ApplyAssignment(*hello, "Font.Color=clNavy");
    design::ApplyAssignment(*hello, "CouleurFond=clYellow");
    WriteFile(folder + "/hello.png", SaveToPng(*hello->Picture()->Graphic()));

    // A description: read, every picture rendered, written as binary.
    design::Document cards = design::OpenDocument(kCards, "cards.txt");
    design::RenderAll(cards);
    WriteFile(folder + "/cards.bin", design::SaveDocument(cards, design::Encoding::Binary, true));
  } catch (const std::exception& error) {
    std::cerr << "headless: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
