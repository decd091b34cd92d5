// Window layer: TTimer's ticks from Qt's event loop.
#include "window/event_loop_timer.h"

#include <QCoreApplication>
#include <QTimer>

#include "controls/timer.h"

namespace {

class EventLoopTimer : public TimerPeer {
 public:
  EventLoopTimer(int interval, std::function<void()> tick) {
    FTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, std::move(tick));
    FTimer.start(interval);
  }
  bool Active() const override { return FTimer.isActive(); }

 private:
  QTimer FTimer;
};

std::unique_ptr<TimerPeer> StartTimer(int interval, std::function<void()> tick) {
  if (QCoreApplication::instance() == nullptr) throw EOutOfTimers();
  return std::make_unique<EventLoopTimer>(interval, std::move(tick));
}

}  // namespace

void UseEventLoopTimers() { SetTimerStarter(StartTimer); }
