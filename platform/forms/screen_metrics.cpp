#include "forms/screen_metrics.h"

#include "graphics/bitmap.h"
#include "graphics/canvas.h"

namespace {
int EngineTextHeight(const TFont& font) {
  TBitmap bitmap;
  TCanvas& canvas = *bitmap.Canvas();
  canvas.SetFont(font);
  return canvas.TextHeight("0");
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
