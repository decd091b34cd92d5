// The canvas's pixel rules, checked as small pictures: '.' white, '#' black,
// 'r' red, 'y' yellow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <letrix/graphics/bitmap.h>
#include <letrix/graphics/canvas.h>

namespace {

// Draws on a small white bitmap through its canvas and compares the result with a picture written
// as text. Each DrawCase holds a drawing function and the rows it must produce, and the one test
// body prepares the bitmap, runs the function and turns the pixels into characters. Right and
// bottom edges and the end points of lines are excluded, and most expected pictures depend on
// that.
std::vector<std::string> Picture(const TBitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Pixel(x, y);
      // Any other colour becomes '?', which no expected picture contains, so a wrong colour fails
      // the comparison and shows where it is.
      row += c == clWhite ? '.' : c == clBlack ? '#' : c == clRed ? 'r' : c == clYellow ? 'y' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

struct DrawCase {
  const char* name;
  // Gets the canvas with a black pen; a case that needs another pen or a certain brush sets it
  // itself.
  std::function<void(TCanvas&)> draw;
  std::vector<std::string> expected;  // on a white 6 × 5 bitmap
};

class CanvasRules : public testing::TestWithParam<DrawCase> {};

TEST_P(CanvasRules, DrawsExactlyThesePixels) {
  TBitmap b;
  b.SetSize(6, 5);
  TCanvas& canvas = *b.Canvas();
  // Set before the case runs, so an outline or line without a pen colour of its own comes out as
  // '#'.
  canvas.Pen().Color = clBlack;
  GetParam().draw(canvas);
  EXPECT_EQ(Picture(b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasRules,
                         testing::Values(DrawCase{"FillRectExcludesRightAndBottom",
                                                  [](TCanvas& c) {
                                                    c.Brush().Color = clRed;
                                                    // The numbers are left, top, right, bottom: columns
                                                    // 1 to 3 and rows 1 and 2 are painted, 3 by 2
                                                    // pixels.
                                                    c.FillRect({1, 1, 4, 3});
                                                  },
                                                  {"......", ".rrr..", ".rrr..", "......", "......"}},
                                         DrawCase{"FillRectIsClipped",
                                                  [](TCanvas& c) {
                                                    c.Brush().Color = clRed;
                                                    // Starts outside the bitmap; only columns 0 and 1 of
                                                    // rows 0 and 1 are left after clipping.
                                                    c.FillRect({-3, -3, 2, 2});
                                                    // Only the last pixel, (5, 4), lies inside.
                                                    c.FillRect({5, 4, 100, 100});
                                                  },
                                                  {"rr....", "rr....", "......", "......", ".....r"}},
                                         DrawCase{"FillRectOfTheWholeFreshBitmap",
                                                  [](TCanvas& c) {
                                                    c.Brush().Color = clYellow;
                                                    // Covers exactly the bitmap while nothing has been
                                                    // drawn on it yet.
                                                    c.FillRect({0, 0, 6, 5});
                                                  },
                                                  {"yyyyyy", "yyyyyy", "yyyyyy", "yyyyyy", "yyyyyy"}},
                                         DrawCase{"FillRectBeyondTheWholeBitmapCoversWhatWasDrawn",
                                                  [](TCanvas& c) {
                                                    // Puts pixels on the bitmap first, so that the fill
                                                    // has something to cover.
                                                    c.Rectangle(1, 1, 4, 4);
                                                    c.Brush().Color = clYellow;
                                                    // Reaches one pixel past the bitmap on each side and
                                                    // must still replace every pixel, the black outline
                                                    // included.
                                                    c.FillRect({-1, -1, 7, 6});
                                                    c.Brush().Color = clRed;
                                                    // A partial fill after the full one: columns 4 and 5
                                                    // turn red and the other four must stay yellow.
                                                    c.FillRect({4, 0, 6, 5});
                                                  },
                                                  {"yyyyrr", "yyyyrr", "yyyyrr", "yyyyrr", "yyyyrr"}},
                                         DrawCase{"FillRectWithClearBrushPaintsNothing",
                                                  [](TCanvas& c) {
                                                    c.Brush().Style = TBrushStyle::bsClear;
                                                    // The same area as the whole-bitmap fill above, so
                                                    // the brush style alone makes the difference.
                                                    c.FillRect({0, 0, 6, 5});
                                                  },
                                                  {"......", "......", "......", "......", "......"}},
                                         DrawCase{"RectangleWithClearBrushIsOutlineOnly",
                                                  [](TCanvas& c) {
                                                    c.Brush().Color = clRed;
                                                    // A red ground shows whether the inside is left
                                                    // alone; on white, an inside painted white would
                                                    // look the same.
                                                    c.FillRect({0, 0, 6, 5});
                                                    c.Brush().Style = TBrushStyle::bsClear;
                                                    // Right and bottom are excluded here too: the
                                                    // outline runs through columns 0 to 4 and rows 0 to
                                                    // 3, and column 5 and row 4 stay red.
                                                    c.Rectangle(0, 0, 5, 4);
                                                  },
                                                  {"#####r", "#rrr#r", "#rrr#r", "#####r", "rrrrrr"}},
                                         DrawCase{"RectangleWithSolidBrushFillsTheInside",
                                                  [](TCanvas& c) {
                                                    c.Brush().Color = clYellow;
                                                    // The outline takes columns 1 and 5 and rows 0 and
                                                    // 3, which leaves columns 2 to 4 of rows 1 and 2 for
                                                    // the brush.
                                                    c.Rectangle(1, 0, 6, 4);
                                                  },
                                                  {".#####", ".#yyy#", ".#yyy#", ".#####", "......"}},
                                         DrawCase{"RaisedFrameAsTheTitleRenderingDrawsIt",
                                                  [](TCanvas& c) {
                                                    c.Brush().Style = TBrushStyle::bsClear;
                                                    // Black all round at first; the white lines then go
                                                    // over the top and left sides.
                                                    c.Rectangle(0, 0, 6, 5);
                                                    c.Pen().Color = clWhite;
                                                    c.MoveTo(0, 0);
                                                    // The end point is left out, so 6 is needed to reach
                                                    // column 5 and turn the top right corner white.
                                                    c.LineTo(6, 0);
                                                    // LineTo left the position at (6, 0), so the left
                                                    // side needs a new start at the corner.
                                                    c.MoveTo(0, 0);
                                                    // Runs through row 4, so the bottom left corner is
                                                    // white as well and the black bottom side starts at
                                                    // column 1.
                                                    c.LineTo(0, 5);
                                                  },
                                                  {"......", ".....#", ".....#", ".....#", ".#####"}},
                                         DrawCase{"LineToExcludesTheEndPoint",
                                                  [](TCanvas& c) {
                                                    c.MoveTo(1, 1);
                                                    c.LineTo(4, 1);
                                                    // Starts at (4, 1), the point the first line ended
                                                    // at without painting it. This line paints it, so
                                                    // the corner has no gap, and stops before (4, 4).
                                                    c.LineTo(4, 4);
                                                  },
                                                  {"......", ".####.", "....#.", "....#.", "......"}},
                                         DrawCase{"DiagonalLineAndClipping",
                                                  [](TCanvas& c) {
                                                    c.Pen().Color = clRed;
                                                    c.MoveTo(-2, -2);
                                                    // Starts outside the bitmap and must keep its slope
                                                    // when clipped: (0, 0), (1, 1) and (2, 2) are
                                                    // painted, and the end point (3, 3) is not.
                                                    c.LineTo(3, 3);
                                                    c.MoveTo(5, 0);
                                                    // Leaves the bitmap after its first pixel, so only
                                                    // (5, 0) shows.
                                                    c.LineTo(9, 4);
                                                  },
                                                  {"r....r", ".r....", "..r...", "......", "......"}},
                                         DrawCase{"SystemColoursAreResolved",
                                                  [](TCanvas& c) {
                                                    // The two system colours must come out as plain
                                                    // white and black pixels, because Picture compares
                                                    // with clWhite and clBlack.
                                                    c.Brush().Color = clWindow;
                                                    c.Pen().Color = clWindowText;
                                                    c.Rectangle(0, 0, 3, 3);
                                                  },
                                                  {"###...", "#.#...", "###...", "......", "......"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
