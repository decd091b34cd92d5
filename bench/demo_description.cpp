#include "demo_description.h"

#include <filesystem>

#include "file_io.h"
#include "graphics/text_engine.h"

namespace bench {
namespace {

const std::string kDemoDir = LETRIX_SOURCE_DIR "/demo/";

void UseDesignFonts() {
  static const bool added = (text::AddFontDirectory(LETRIX_DESIGN_FONTS_DIR), true);
  (void)added;
}

}  // namespace

design::Document OpenDemoDesign() {
  UseDesignFonts();
  return design::OpenDocument(design::ReadFile(kDemoDir + "Form1.txt"), "Form1.txt");
}

Description DemoBinary() {
  const std::string built = kDemoDir + "Form1.bin";
  if (std::filesystem::exists(built)) return {design::ReadFile(built), "demo/Form1.bin"};
  design::Document document = OpenDemoDesign();
  design::RenderAll(document);
  return {design::SaveDocument(document, design::Encoding::Binary, true),
          "made from demo/Form1.txt, demo/Form1.bin not being built yet"};
}

std::vector<TLetrix*> Pictures(const design::Document& document) {
  std::vector<TLetrix*> pictures;
  for (TComponent* c : document.root->Components())
    if (auto* letrix = dynamic_cast<TLetrix*>(c)) pictures.push_back(letrix);
  return pictures;
}

}  // namespace bench
