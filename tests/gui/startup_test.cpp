// Start-up: what Application.CreateForm leaves before the window is shown,
// and what closing the window leaves.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "demo_fixture.h"
#include <letrix/forms/screen.h>
#include <letrix/graphics/font_list.h>
#include <letrix/window/application.h>

namespace {

using StartUp = DemoWindowTest;

// Follows the form from creation to the end of Run: first the hidden window, its fields, icon,
// fonts and timer, then the first showing, then closing. Tests that need a visible window call
// ShowActive or Show themselves, as the fixture hands over a form that is created but hidden. The
// last test lets Run take the form down and then looks only at globals and Application, because
// the components are gone by then.
TEST_F(StartUp, CreateFormLeavesAHiddenBoundWindowWithTheFrenchCaption) {
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application.MainForm(), Form1);
  ASSERT_TRUE(Form1->HandleAllocated());
  EXPECT_FALSE(FormWidget(*Form1)->isVisible());
  EXPECT_FALSE(Form1->Active());
  EXPECT_EQ(Form1->Caption(), "Cliquez sur chacune des images");
  EXPECT_EQ(FormWidget(*Form1)->windowTitle(), QStringLiteral("Cliquez sur chacune des images"));
  const std::vector<std::pair<const char*, TComponent*>> fields = {
      {"Letrix1", Form1->Letrix1},   {"Letrix2", Form1->Letrix2}, {"Letrix3", Form1->Letrix3},
      {"Letrix4", Form1->Letrix4},   {"Letrix5", Form1->Letrix5}, {"Letrix6", Form1->Letrix6},
      {"Letrix7", Form1->Letrix7},   {"Letrix8", Form1->Letrix8}, {"Letrix9", Form1->Letrix9},
      {"ListBox1", Form1->ListBox1}, {"Timer1", Form1->Timer1}};
  for (const auto& [name, field] : fields) {
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->Name(), name);
  }
}

TEST_F(StartUp, TheApplicationIconIsMainIcon) {
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  // MAINICON holds a single image of this size.
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

TEST_F(StartUp, FormCreateCopiedTheScreenFontsTakenBeforeTheWindow) {
  ASSERT_NE(InstalledFonts, nullptr);
  // They must be separate objects with equal contents, so that changing one list leaves the other
  // as it was.
  EXPECT_NE(InstalledFonts, Screen.Fonts());
  EXPECT_EQ(InstalledFonts->Strings(), Screen.Fonts()->Strings());
  EXPECT_GT(InstalledFonts->Count(), 0);
}

// The list is taken on a thread of its own from the start: it is the one the
// main thread takes now.
TEST_F(StartUp, TheScreenFontsAreTheInstalledFamiliesInTheSystemsOrder) {
  EXPECT_EQ(InstalledFonts->Strings(), InstalledFontFamilies());
}

TEST_F(StartUp, TheTimerRunsAtOnceButTheBannerWaitsForTheFirstActivation) {
  EXPECT_TRUE(Form1->Timer1->Running());
  EXPECT_EQ(Form1->Timer1->Interval(), 200);
  // At 200 ms an interval, this leaves time for two ticks, at about 200 and 400 ms.
  QTest::qWait(450);  // ticks come, but the hidden window is not active
  EXPECT_EQ(Form1->Letrix1->Left(), -1027);
}

TEST_F(StartUp, TheDialogFrameHasACloseBoxOnlyAndAFixedClientSize) {
  const QWidget* window = FormWidget(*Form1);
  const Qt::WindowFlags flags = window->windowFlags();
  // Compared under the type mask, since Qt::Dialog includes the Qt::Window bit and testing single
  // bits would not tell the two apart.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), QSize(427, 397));
  EXPECT_EQ(window->maximumSize(), QSize(427, 397));
}

TEST_F(StartUp, ShowingMakesTheWindowActiveAndCentresItOnce) {
  ShowActive();
  EXPECT_TRUE(Form1->Active());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = FormWidget(*Form1)->frameGeometry();
  // The whole frame is centred, not the client area, with the halves rounded by integer division.
  EXPECT_EQ(frame.topLeft(), QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
  EXPECT_EQ(Form1->Position(), TPosition::poDesigned);
  // Moved away from the centre first, so that a second centring on the next Show would be noticed.
  FormWidget(*Form1)->move(10, 20);
  FormWidget(*Form1)->hide();
  Form1->SetVisible(false);
  Form1->Show();
  EXPECT_EQ(FormWidget(*Form1)->pos(), QPoint(10, 20));
}

TEST_F(StartUp, ClosingTheWindowEndsRunAfterFormDestroy) {
  // Queued before Run, which does not return until the window closes; the timer fires inside Run's
  // event loop.
  QTimer::singleShot(50, [] { FormWidget(*Form1)->close(); });
  Application.Run();
  // The global pointer must be null, not left pointing at a freed list.
  EXPECT_EQ(InstalledFonts, nullptr);
  EXPECT_TRUE(Application.Components().empty());
  EXPECT_EQ(Application.MainForm(), nullptr);
}

}  // namespace
