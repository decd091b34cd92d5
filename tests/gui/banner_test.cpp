// The banner: 10 pixels left per tick while the window is active, back at
// the right edge once wholly out at the left; still at every other time.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "demo_fixture.h"

namespace {

using Banner = DemoWindowTest;

// Calls the handler directly, so a test makes a step without waiting for the timer.
void Tick() { Form1->Timer1Timer(Form1->Timer1); }

TEST_F(Banner, OneCycleIs140ActiveTicksThroughTheSamePositions) {
  ShowActive();
  std::vector<int> seen;
  // The stored place, -1027, is already out at the left, so the first tick enters at 427. Tick 140
  // reaches 427 - 1390 = -963, past -959, and tick 141 enters again.
  for (int k = 0; k < 141; ++k) {
    Tick();
    seen.push_back(Form1->Letrix1->Left());
  }
  for (int k = 0; k < 140; ++k) EXPECT_EQ(seen[k], 427 - 10 * k) << "tick " << k + 1;
  EXPECT_EQ(seen[140], 427) << "the 141st tick starts the cycle again";
  EXPECT_EQ(Form1->Letrix1->Top(), 0);
  EXPECT_EQ(Form1->Letrix1->Width(), 959);
}

TEST_F(Banner, ItReEntersOnlyOnceWhollyLeftOfTheWindow) {
  ShowActive();
  struct Step {
    int from, to;
  };
  // At -959 the right edge is exactly 0 and the banner still takes one more step; at -960 it is at
  // -1 and the banner goes back to 427.
  for (const Step& s : {Step{-959, -969}, Step{-960, 427}, Step{-5000, 427}, Step{-1027, 427}, Step{0, -10}}) {
    Form1->Letrix1->SetLeft(s.from);
    Tick();
    EXPECT_EQ(Form1->Letrix1->Left(), s.to) << "from " << s.from;
  }
}

TEST_F(Banner, TheReEntryPlaceIsTheClientWidthAtThatMoment) {
  ShowActive();
  Form1->SetClientWidth(500);
  Tick();
  EXPECT_EQ(Form1->Letrix1->Left(), 500);
}

TEST_F(Banner, ItStandsStillWhileAnotherWindowIsActiveAndGoesOnFromThere) {
  ShowActive();
  Tick();
  Tick();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(Form1->Active());
  Tick();
  // The two active ticks gave 427 and 417; the third, while inactive, changes nothing.
  EXPECT_EQ(Form1->Letrix1->Left(), 417);
  FormWidget(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget(*Form1)));
  Tick();
  EXPECT_EQ(Form1->Letrix1->Left(), 407);
}

// The real timer, through the event loop and through a modal box's loop.
TEST_F(Banner, TicksKeepComingInAModalBoxWhileTheBannerStandsStill) {
  ShowActive();
  ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Letrix1->Left() == 417; }, 2000));
  int ticks = 0;
  TTimer counter(nullptr);
  counter.SetInterval(50);
  counter.SetHandler(TTimer::OnTimer, EventHandler{"Count", [&](TObject*) { ++ticks; }});
  counter.EventBound(*TTimer::StaticClass().FindProperty("OnTimer"));
  int leftInBox = 0, ticksAtOpen = 0;
  bool activeInBox = true;
  // Both timers are set before ShowMessage, which returns only once the second has closed the box.
  // From 100 to 700 ms a 50 ms timer has room for about 12 ticks, so asking for 5 leaves slack on
  // a slow machine.
  QTimer::singleShot(100, [&] {
    leftInBox = Form1->Letrix1->Left();
    ticksAtOpen = ticks;
    activeInBox = Form1->Active();
  });
  QTimer::singleShot(700, [&] {
    EXPECT_EQ(Form1->Letrix1->Left(), leftInBox) << "moved while the box was open";
    EXPECT_GE(ticks - ticksAtOpen, 5) << "no ticks in the box's loop";
    QApplication::activeModalWidget()->close();
  });
  // Without the hook the real box opens and runs its own event loop.
  SetBoxHook(nullptr);
  ShowMessage("Bo\xEEte");
  EXPECT_FALSE(activeInBox);
  FormWidget(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget(*Form1)));
  const int after = Form1->Letrix1->Left();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form1->Letrix1->Left() == after - 10; }, 2000));
}

}  // namespace
