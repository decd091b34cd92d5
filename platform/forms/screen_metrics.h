#pragma once
// What the scaling of a form asks of the screen: its pixels per inch and the
// height of the text "0" in a font. Tests put in another screen.
#include <functional>

#include <letrix/graphics/font.h>

struct ScreenMetrics {
  int pixelsPerInch = kScreenPixelsPerInch;
  // Measured by the text engine on a bitmap canvas unless replaced.
  std::function<int(const TFont&)> textHeight;
};

const ScreenMetrics& CurrentScreenMetrics();
// Replaces the metrics; an empty textHeight restores the text engine.
void SetScreenMetrics(ScreenMetrics metrics);
int MeasureTextHeight(const TFont& font);
