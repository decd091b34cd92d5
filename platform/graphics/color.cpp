/*
 * Holds the table that links colour identifiers to their values, and turns a TColor into the RGB
 * value to draw. A system colour carries an index in its low byte, which selects an entry of a
 * fixed scheme. The order of that scheme must therefore follow the SystemColor numbers in color.h.
 */
#include "color.h"

#include <array>

namespace {
// The array size must grow with the list: too small does not compile, too large leaves blank
// entries at the end.
constexpr std::array<IdentEntry, 43> kColors = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
}};

// This system's colour scheme: the classic desktop defaults, fixed so that
// renderings do not depend on the user's theme.
constexpr std::array<TColor, 25> kSystemRGB = {
    RGB(200, 200, 200), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(223, 223, 223), RGB(0, 0, 0),       RGB(255, 255, 225)};
}  // namespace

// Built on the first call, so code that runs during static initialisation can use it too.
const IdentTable& ColorIdents() {
  static const IdentTable table("TColor", kColors);
  return table;
}

TColor ColorToRGB(TColor color) {
  // Drops the top byte, so the special values also give a drawable colour: clNone becomes white
  // and clDefault black.
  if (color >= 0) return color & 0xFFFFFF;
  // cl3DLight is 0x80000016, so its index is 22 and it resolves to RGB(223, 223, 223).
  const auto index = static_cast<size_t>(static_cast<uint32_t>(color) & 0xFF);
  // An index of 25 or more has no entry and draws black.
  return index < kSystemRGB.size() ? kSystemRGB[index] : clBlack;
}
