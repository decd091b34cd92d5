// The help panel: each click on "[+] Help" shows or hides the aqua list of
// nine whole lines across the bottom of the window.
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "demo_fixture.h"

namespace {

// The point lies above row 276, where the shown list begins, so the same click reaches the
// window's own drawing whether the list is shown or not.
const QPoint kHelp{200, 140};

using HelpPanel = DemoWindowTest;

TEST_F(HelpPanel, EachClickSwitchesTheListAndNothingElse) {
  ShowActive();
  std::vector<TRect> before;
  // The rectangles are copied before the first click, so the comparison below is with the
  // untouched layout.
  for (const TControl* c : Form1->Controls()) before.push_back(c->BoundsRect());
  for (int n = 1; n <= 4; ++n) {
    Click(kHelp);
    // Odd counts show the list and even ones hide it: shown after clicks 1 and 3, hidden after 2
    // and 4.
    const bool shown = n % 2 == 1;
    EXPECT_EQ(Form1->ListBox1->Visible(), shown) << n << " clicks";
    EXPECT_EQ(ListWidgetOf(*Form1->ListBox1)->isVisible(), shown) << n << " clicks";
  }
  // This fifth click leaves the list open, so the rectangles are compared while it takes up the
  // bottom of the window.
  Click(kHelp);
  // The last control is the list itself and is left out. Writing i + 1 < size() rather than i <
  // size() - 1 keeps the unsigned count from wrapping when it is 0.
  for (size_t i = 0; i + 1 < Form1->Controls().size(); ++i) {
    const TRect r = Form1->Controls()[i]->BoundsRect();
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}),
              (std::array{before[i].Left, before[i].Top, before[i].Right, before[i].Bottom}));
  }
  EXPECT_TRUE(FBoxes.empty());
}

TEST_F(HelpPanel, TheShownListHoldsNineWholeLinesWithoutScrolling) {
  ShowActive();
  Click(kHelp);
  const QListWidget* list = ListWidgetOf(*Form1->ListBox1);
  // The list ends at the window's lower edge: 276 + 121 = 397.
  EXPECT_EQ(list->geometry(), QRect(0, 276, 427, 121));
  ASSERT_EQ(list->count(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(list->item(i)->text().toStdString(), Win1252ToUtf8((*Form1->ListBox1->Items())[i]));
    const QRect line = list->visualItemRect(list->item(i));
    EXPECT_EQ(line.top(), 13 * i) << "line " << i;
    EXPECT_EQ(line.height(), 13) << "line " << i;
  }
  // The height of 121 less a two-pixel border above and below leaves 117, which is exactly 9 lines
  // of 13.
  EXPECT_EQ(list->viewport()->height(), 117);
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(list->item(2)->text().isEmpty());
  EXPECT_TRUE(list->item(8)->text().contains(QString(30, ' ') + "C'est tout"));
}

TEST_F(HelpPanel, ItIsAquaWithASunkenBorderInTheWindowFont) {
  ShowActive();
  Click(kHelp);
  const QImage shot = Grab();
  // Column 2 is the first one inside the border, and row 390 falls in the ninth line, rows 382 to
  // 394. The mask drops the alpha byte, so that only red, green and blue are compared.
  EXPECT_EQ(shot.pixel(2, 390) & 0xFFFFFF, 0x00FFFFu) << "aqua inside";
  EXPECT_EQ(shot.pixel(0, 276) & 0xFFFFFF, 0x808080u) << "outer edge, top-left";
  EXPECT_EQ(shot.pixel(1, 277) & 0xFFFFFF, 0x000000u) << "inner edge, top-left";
  // The last pixel of the list: 0 + 427 - 1 across and 276 + 121 - 1 down.
  EXPECT_EQ(shot.pixel(426, 396) & 0xFFFFFF, 0xFFFFFFu) << "outer edge, bottom-right";
  const QFontInfo font(ListWidgetOf(*Form1->ListBox1)->font());
  EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(font.pixelSize(), 11);
  Click(kHelp);
  EXPECT_EQ(Grab().pixel(2, 390) & 0xFFFFFF, 0x0000FFu) << "blue again once hidden";
}

TEST_F(HelpPanel, ClickingALineSelectsItAndTakesTheFocusUntilHidden) {
  ShowActive();
  Click(kHelp);
  QListWidget* list = ListWidgetOf(*Form1->ListBox1);
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list widget, whose origin lies outside the border.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_TRUE(list->hasFocus());
  Click(kHelp);
  EXPECT_FALSE(list->hasFocus());
}

}  // namespace
