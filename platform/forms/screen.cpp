#include "forms/screen.h"

#include "forms/screen_metrics.h"
#include "graphics/font_list.h"

TScreen::TScreen() : FFonts(std::make_unique<TStringList>()) {
  FFonts->SetStrings(InstalledFontFamilies());
}

TScreen::~TScreen() = default;

int TScreen::PixelsPerInch() const { return CurrentScreenMetrics().pixelsPerInch; }
