// TTimer runs only with a bound handler, enabled, a positive interval and
// outside the designer.
#include <gtest/gtest.h>

#include <letrix/controls/timer.h>

namespace {

// Binding takes two steps: the handler is stored under OnTimer, then EventBound is told which
// property received it. The handler itself does nothing, as the tests only ask whether the timer
// runs.
void Bind(TTimer& timer) {
  timer.SetHandler(TTimer::OnTimer, EventHandler{"Tick", [](TObject*) {}});
  timer.EventBound(*TTimer::StaticClass().FindProperty("OnTimer"));
}

TEST(Timer, RunsOnlyOnceItsHandlerIsBoundAndNeverWhileDesigning) {
  struct Case {
    const char* what;
    bool designing, enabled, bound;
    int interval;
    bool runs;
  };
  for (const Case& c :
       {Case{"bound", false, true, true, 200, true}, Case{"not bound", false, true, false, 200, false},
        Case{"designing", true, true, true, 200, false}, Case{"disabled", false, false, true, 200, false},
        Case{"interval 0", false, true, true, 0, false}}) {
    TTimer timer(nullptr);
    timer.SetDesigning(c.designing);
    timer.SetEnabled(c.enabled);
    timer.SetInterval(c.interval);
    // Bound last, so the timer must take up the state and interval set before; the next test binds
    // first.
    if (c.bound) Bind(timer);
    EXPECT_EQ(timer.Running(), c.runs) << c.what;
  }
}

TEST(Timer, FollowsEnabledAndIntervalOnceBound) {
  TTimer timer(nullptr);
  Bind(timer);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  // Still enabled and bound here, so the interval alone stops the timer and, at 200, starts it
  // again.
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(200);
  EXPECT_TRUE(timer.Running());
}

}  // namespace
