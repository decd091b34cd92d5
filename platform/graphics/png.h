#pragma once
// PNG files of bitmaps, for the authoring tool's previews and for tests.
#include <string>
#include <string_view>

#include <letrix/graphics/bitmap.h>

// Throws EInvalidGraphic for an empty bitmap, which PNG cannot hold.
std::string SaveToPng(const TBitmap& bitmap);
// Replaces the bitmap's size and pixels; throws EInvalidGraphic, leaving the
// bitmap as it was, when the bytes are not a PNG image.
void LoadFromPng(TBitmap& bitmap, std::string_view file);
