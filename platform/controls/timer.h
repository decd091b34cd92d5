#pragma once
// TTimer: calls OnTimer about once per Interval on the user-interface thread,
// through the event loop (a modal box's loop included). It runs only once a
// handler is bound and never while designing; Left and Top are where the
// designer showed its symbol.
#include <memory>

#include "core/component.h"
#include "core/exceptions.h"
#include "core/property.h"

class QTimer;

// The system could give no timer: there is no event loop to deliver ticks.
class EOutOfTimers : public Exception {
 public:
  EOutOfTimers() : Exception("Pas assez de timers disponibles") {}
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

  EventHandler OnTimer;

 private:
  void UpdateTimer();
  void Tick();

  bool FEnabled = true;
  int FInterval = 1000;
  int FLeft = 0, FTop = 0;
  std::unique_ptr<QTimer> FTimer;
};
