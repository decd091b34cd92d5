#include <letrix/forms/screen_metrics.h>

#include <iostream>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>
#include <letrix/graphics/face_tables.h>

namespace {
// A window's font is measured before its first frame; reading the face's
// tables gives the engine's answer without starting FreeType for it. A font
// that cannot be measured leaves the window unscaled; that is said.
int EngineTextHeight(const TFont& font) {
  if (const std::optional<int> height = text::TableTextHeight(font)) return *height;
  TBitmap bitmap;
  TCanvas& canvas = *bitmap.Canvas();
  canvas.SetFont(font);
  try {
    return canvas.TextHeight("0");
  } catch (const Exception& e) {
    std::cerr << "letrix: cannot measure the window font " << Win1252ToUtf8(font.Name()) << ": " << e.Message() << "\n";
    return 0;
  }
}

ScreenMetrics& Metrics() {
  static ScreenMetrics metrics{kScreenPixelsPerInch, EngineTextHeight};
  return metrics;
}
}  // namespace

const ScreenMetrics& CurrentScreenMetrics() { return Metrics(); }

void SetScreenMetrics(ScreenMetrics metrics) {
  if (!metrics.textHeight) metrics.textHeight = EngineTextHeight;
  Metrics() = std::move(metrics);
}

int MeasureTextHeight(const TFont& font) { return Metrics().textHeight(font); }
