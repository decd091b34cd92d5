#pragma once
// TTimer: calls OnTimer about once per Interval on the user-interface thread,
// through the event loop (a modal box's loop included). It runs only once a
// handler is bound and never while designing; Left and Top are where the
// designer showed its symbol.
#include <functional>
#include <memory>

#include "core/component.h"
#include "core/exceptions.h"
#include "core/property.h"

// The system could give no timer: there is no event loop to deliver ticks.
class EOutOfTimers : public Exception {
 public:
  EOutOfTimers() : Exception("Pas assez de timers disponibles") {}
};

// A timer of the window layer's event loop, ticking until destroyed.
class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  virtual bool Active() const = 0;
};
// Starts one that calls tick about every interval milliseconds; throws
// EOutOfTimers when there is no event loop.
using TimerStarter = std::function<std::unique_ptr<TimerPeer>(int interval, std::function<void()> tick)>;
// The window layer installs its starter; without one, as in the authoring
// tool, a timer that should run throws EOutOfTimers. Returns the one it
// replaces.
TimerStarter SetTimerStarter(TimerStarter starter);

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

  EventHandler OnTimer;

 private:
  void UpdateTimer();
  void Tick();

  bool FEnabled = true;
  int FInterval = 1000;
  int FLeft = 0, FTop = 0;
  std::unique_ptr<TimerPeer> FTimer;
};
