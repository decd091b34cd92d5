// TTimer without a window system: it starts, stops and ticks through the
// peers the window layer's factory makes, and without one it cannot run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <letrix/controls/peer_factory.h>
#include <letrix/controls/timer.h>

namespace {

using TimerFactory = PeerFactory<TTimer, TimerPeer>;

// A factory that records what it starts; its timers tick when told.
struct FakeTimers {
  // One record for each peer made. The list and the peer share it, so a test can still read it
  // once the timer has destroyed the peer.
  struct Started {
    int interval;
    std::function<void()> tick;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Started>> started;

  class Peer : public TimerPeer {
   public:
    explicit Peer(std::shared_ptr<Started> s) : FStarted(std::move(s)) {}
    // alive turns false when the peer is destroyed, which is how a test sees that the timer was
    // stopped.
    ~Peer() override { FStarted->alive = false; }
    bool Active() const override { return true; }

   private:
    std::shared_ptr<Started> FStarted;
  };

  TimerFactory::Make Factory() {
    return [this](TTimer& timer) -> std::unique_ptr<TimerPeer> {
      // The interval is copied at the start, so a later SetInterval does not alter this record;
      // the timer is held by reference, so tick may be called only while it lives.
      started.push_back(std::make_shared<Started>(Started{timer.Interval(), [&timer] { timer.Tick(); }}));
      return std::make_unique<Peer>(started.back());
    };
  }
};

class TimerPeerTest : public testing::Test {
 protected:
  void SetUp() override { FPrevious = TimerFactory::Install(FTimers.Factory()); }
  // Install hands back the factory it replaces; putting that one back here, before FTimers goes,
  // keeps the installed lambda from holding a dangling this.
  void TearDown() override { TimerFactory::Install(FPrevious); }

  void Bind(TTimer& timer) {
    timer.SetHandler(TTimer::OnTimer, EventHandler{"Tick", [this](TObject* sender) { FTicks.push_back(sender); }});
    timer.EventBound(*TTimer::StaticClass().FindProperty("OnTimer"));
  }

  FakeTimers FTimers;
  std::vector<TObject*> FTicks;

 private:
  TimerFactory::Make FPrevious;
};

TEST_F(TimerPeerTest, ABoundTimerIsStartedWithItsIntervalAndTicksItsHandler) {
  TTimer timer(nullptr);
  timer.SetInterval(250);
  // Bound after the interval is set, so there is a single start, at 250.
  Bind(timer);
  ASSERT_EQ(FTimers.started.size(), 1u);
  EXPECT_EQ(FTimers.started[0]->interval, 250);
  EXPECT_TRUE(timer.Running());
  FTimers.started[0]->tick();
  FTimers.started[0]->tick();
  EXPECT_EQ(FTicks, (std::vector<TObject*>{&timer, &timer}));
}

TEST_F(TimerPeerTest, EachChangeStopsTheRunningTimerBeforeStartingAnother) {
  TTimer timer(nullptr);
  Bind(timer);
  timer.SetInterval(40);
  timer.SetEnabled(false);
  // Bind made the first record and SetInterval(40) the second; SetEnabled(false) stops that one
  // and starts none.
  ASSERT_EQ(FTimers.started.size(), 2u);
  EXPECT_FALSE(FTimers.started[0]->alive);
  EXPECT_FALSE(FTimers.started[1]->alive);
  EXPECT_EQ(FTimers.started[1]->interval, 40);
  EXPECT_FALSE(timer.Running());
}

TEST_F(TimerPeerTest, DestroyingTheTimerStopsIt) {
  auto timer = std::make_unique<TTimer>(nullptr);
  Bind(*timer);
  timer.reset();
  ASSERT_EQ(FTimers.started.size(), 1u);
  EXPECT_FALSE(FTimers.started[0]->alive);
}

TEST_F(TimerPeerTest, WithoutAFactoryATimerThatShouldRunCannot) {
  // TearDown still puts back the factory from before SetUp, whatever is installed here.
  TimerFactory::Install(nullptr);
  TTimer timer(nullptr);
  EXPECT_THROW(Bind(timer), EOutOfTimers);
  EXPECT_FALSE(timer.Running());
  TTimer designed(nullptr);
  designed.SetDesigning(true);
  EXPECT_NO_THROW(Bind(designed));  // never runs while designing, so needs no factory
}

}  // namespace
