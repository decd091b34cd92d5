#include <letrix/controls/timer.h>

#include <letrix/controls/guarded_call.h>
#include <letrix/controls/peer_factory.h>

const ClassInfo& TTimer::StaticClass() {
  static const ClassInfo info(
      "TTimer", &TComponent::StaticClass(), [](TComponent* owner) { return new TTimer(owner); },
      {
          prop::Boolean<TTimer>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, Stored::Default(1)),
          prop::Integer<TTimer>("Interval", &TTimer::Interval, &TTimer::SetInterval, Stored::Default(1000)),
          prop::Event<TTimer>("OnTimer", TTimer::OnTimer),
          prop::Integer<TTimer>("Left", &TTimer::Left, &TTimer::SetLeft),
          prop::Integer<TTimer>("Top", &TTimer::Top, &TTimer::SetTop),
      });
  return info;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(int interval) {
  if (interval == FInterval) return;
  FInterval = interval;
  UpdateTimer();
}

bool TTimer::Running() const { return FPeer != nullptr && FPeer->Active(); }

void TTimer::EventBound(const PropInfo& event) {
  // A new timer is already enabled with a valid interval, so binding the handler is what normally
  // starts it.
  if (event.name == "OnTimer") UpdateTimer();
}

void TTimer::UpdateTimer() {
  FPeer.reset();
  if (!FEnabled || FInterval <= 0 || !Handler(OnTimer).Assigned() || IsDesigning()) return;
  FPeer = PeerFactory<TTimer, TimerPeer>::MakeFor(*this);
  if (!FPeer) throw EOutOfTimers();
}

void TTimer::Tick() {
  GuardedCall([this] { Handler(OnTimer)(this); });
}
