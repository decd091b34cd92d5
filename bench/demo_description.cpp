/*
 * Reads the demo window's text description into a document and its binary one into raw bytes. The
 * font folder is registered before the text is opened.
 */
#include "demo_description.h"

#include <letrix/designing/file_io.h>
#include <letrix/graphics/text_engine.h>

namespace bench {
namespace {

const std::string kDemoDir = LETRIX_SOURCE_DIR "/demo/";

// Once: adding the folder again would forget the faces already opened.
void UseDesignFonts() {
  static bool added = false;
  if (!added) text::AddFontDirectory(LETRIX_DESIGN_FONTS_DIR);
  added = true;
}

}  // namespace

design::Document OpenDemoDesign() {
  UseDesignFonts();
  return design::OpenDocument(design::ReadFile(kDemoDir + "Form1.txt"), "Form1.txt");
}

std::string DemoBinary() { return design::ReadFile(kDemoDir + "Form1.bin"); }

std::vector<TLetrix*> Pictures(const design::Document& document) {
  std::vector<TLetrix*> pictures;
  // Goes through the root's own component list; whatever is not a TLetrix fails the cast and is
  // left out.
  for (TComponent* c : document.root->Components())
    if (auto* letrix = dynamic_cast<TLetrix*>(c)) pictures.push_back(letrix);
  return pictures;
}

}  // namespace bench
