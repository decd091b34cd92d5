#include <letrix/forms/screen.h>

#include <utility>

#include <letrix/forms/screen_metrics.h>
#include <letrix/graphics/face_tables.h>
#include <letrix/graphics/font_config.h>
#include <letrix/graphics/font_list.h>

// Loading fontconfig's configuration takes milliseconds; the program gets on
// with the window system meanwhile, and the first to need the fonts (the
// first measurement, the font list) waits for them.
TScreen::TScreen() : FFonts(std::make_unique<TStringList>()) {
  FLoading = fonts::LoadConfigAhead([this] { LoadFonts(); });
}

TScreen::~TScreen() {
  if (FLoading.joinable()) FLoading.join();
}

void TScreen::LoadFonts() noexcept {
  try {
    FLoaded = InstalledFontFamilies();
  } catch (...) {
    FLoadError = std::current_exception();
  }
  // Windows mostly keep the default font, which their scaling measures
  // before the first frame: its face is matched here, off the main thread.
  // Should that fail, the scaling matches it itself.
  try {
    text::ReadTableMetricsAhead(TFont());
  } catch (...) {}
}

TStringList* TScreen::Fonts() const {
  if (FLoading.joinable()) {
    FLoading.join();
    if (FLoadError) std::rethrow_exception(std::exchange(FLoadError, nullptr));
    FFonts->SetStrings(std::move(FLoaded));
  }
  return FFonts.get();
}

int TScreen::PixelsPerInch() const { return CurrentScreenMetrics().pixelsPerInch; }
