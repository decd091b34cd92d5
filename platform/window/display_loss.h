#pragma once
// Window layer: a display that goes away. Qt's platform plugins say that
// their connection broke and then end the process with exit code 1 at
// once, in the middle of an event, the program's windows still alive. The
// program's own end runs instead, and the process ends with exit code 0.
#include <functional>

// Calls endAtOnce, on the thread that lost the display, when the window
// system's connection breaks, then ends the process with exit code 0.
// Every other message of Qt goes on to the handler installed before.
void WatchDisplayLoss(std::function<void()> endAtOnce);
