#pragma once
// Window layer: the end of the user's session. SIGTERM, as logging off or
// shutting down sends it, ends the run as closing the main window does, so that the
// forms are destroyed and the exit code is 0.
#include <functional>

// Calls endRun on the UI thread when SIGTERM arrives; needs a QApplication.
void WatchSessionEnd(std::function<void()> endRun);
