#pragma once
// Window layer: TTimer's ticks from Qt's event loop, precise timers that
// also tick in a modal box's loop.

// Installs them as every TTimer's starter; the application does at start.
void UseEventLoopTimers();
