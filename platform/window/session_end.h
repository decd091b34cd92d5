#pragma once
// Window layer: the end of the user's session. SIGTERM, as logging off or
// shutting down sends it, and SIGHUP, as a closed terminal or session sends
// it, end the run as closing the main window does, so that the forms are
// destroyed and the exit code is 0.
#include <functional>

// Calls endRun on the UI thread when SIGTERM or SIGHUP arrives; needs a QApplication.
void WatchSessionEnd(std::function<void()> endRun);
