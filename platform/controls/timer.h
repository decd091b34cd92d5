#pragma once
// TTimer: calls OnTimer about once per Interval on the user-interface thread,
// through the event loop (a modal box's loop included). It runs only once a
// handler is bound and never while designing; Left and Top are where the
// designer showed its symbol.
#include <memory>

#include <letrix/core/component.h>
#include <letrix/core/exceptions.h>
#include <letrix/core/property.h>

// The system could give no timer: there is no event loop to deliver ticks.
class EOutOfTimers : public Exception {
 public:
  EOutOfTimers() : Exception("Pas assez de timers disponibles") {}
};

// The peer of a running timer (controls/peer_factory.h): a timer of the
// window layer's event loop that calls the timer's Tick about every
// Interval milliseconds until destroyed. Its factory throws EOutOfTimers
// when there is no event loop; without a factory, as in the authoring tool,
// a timer that should run throws EOutOfTimers too.
class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  virtual bool Active() const = 0;
};

class TTimer : public TComponent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return FInterval; }
  void SetInterval(int interval);
  int Left() const { return FLeft; }
  void SetLeft(int left) { FLeft = left; }
  int Top() const { return FTop; }
  void SetTop(int top) { FTop = top; }
  bool Running() const;

  void EventBound(const PropInfo& event) override;
  // Calls OnTimer; the peer does, once an interval.
  void Tick();

  // The slot of its one event's handler (TComponent::Handler).
  enum TimerEvent : EventSlot { OnTimer };

 private:
  void UpdateTimer();

  bool FEnabled = true;
  int FInterval = 1000;
  int FLeft = 0, FTop = 0;
  std::unique_ptr<TimerPeer> FPeer;
};
