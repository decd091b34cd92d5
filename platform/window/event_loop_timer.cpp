// Window layer: TTimer's ticks from Qt's event loop.
#include <letrix/window/event_loop_timer.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

class EventLoopTimer : public TimerPeer {
 public:
  explicit EventLoopTimer(TTimer& timer) {
    FTimer.setTimerType(Qt::PreciseTimer);
    // The timer is captured by reference, so it must outlive this peer; destroying FTimer ends the
    // connection.
    QObject::connect(&FTimer, &QTimer::timeout, [&timer] { timer.Tick(); });
    // The interval is read once; a later change to it does not reach this peer.
    FTimer.start(timer.Interval());
  }
  bool Active() const override { return FTimer.isActive(); }

 private:
  QTimer FTimer;
};

}  // namespace

std::unique_ptr<TimerPeer> MakeEventLoopTimer(TTimer& timer) {
  if (QCoreApplication::instance() == nullptr) throw EOutOfTimers();
  return std::make_unique<EventLoopTimer>(timer);
}
