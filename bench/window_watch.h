#pragma once
// Watches the X server from outside a program: which top-level window the
// program maps, and every rectangle drawn into that window afterwards, each
// stamped with the monotonic time at which the launcher heard of it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace bench {

double MonotonicMs();

struct DamageRect {
  double ms;
  int x, y, width, height;
};

// Called, and not returned from, on an X error other than a vanished
// window and on a lost connection, so that the caller ends what it started.
using FatalXError = void (*)(const std::string& why);

class WindowWatch {
 public:
  // Must be made before the program starts, so that its windows are seen
  // from their creation on.
  WindowWatch(Display* display, FatalXError fatal);

  // The first window of pid (by _NET_WM_PID) that is mapped, or None at
  // the deadline.
  Window WaitForMap(pid_t pid, double deadline_ms);
  // The next rectangle drawn into the mapped window, or none at the deadline.
  std::optional<DamageRect> NextDamage(double deadline_ms);
  // The next such rectangle among the events already read, as the events
  // that came before a reply are; none when there is none.
  std::optional<DamageRect> QueuedDamage();
  Window Target() const { return FTarget; }
  bool TargetActive() const;

 private:
  bool NextEvent(XEvent& event, double deadline_ms, double& ms);
  std::optional<DamageRect> TargetDamage(const XEvent& event, double ms) const;
  void Watch(Window window);
  pid_t WindowPid(Window window) const;

  Display* FDisplay;
  Window FRoot;
  int FDamageEvent = 0;
  Window FTarget = None;
  Atom FPidAtom;
  Atom FActiveAtom;
};

}  // namespace bench
