#pragma once
// Window layer: TTimer's ticks from Qt's event loop, precise timers that
// also tick in a modal box's loop.
#include <memory>

#include <letrix/controls/timer.h>

// The peer of a timer that should run; throws EOutOfTimers without a
// QCoreApplication.
std::unique_ptr<TimerPeer> MakeEventLoopTimer(TTimer& timer);
