#include "forms/screen.h"

#include "forms/font_substitution.h"
#include "forms/screen_metrics.h"
#include "graphics/font_list.h"

TScreen::TScreen() : FFonts(std::make_unique<TStringList>()) {
  LoadFontSubstitutions();
  FFonts->SetStrings(InstalledFontFamilies());
}

TScreen::~TScreen() = default;

int TScreen::PixelsPerInch() const { return CurrentScreenMetrics().pixelsPerInch; }
