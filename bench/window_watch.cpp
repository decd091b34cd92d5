/*
 * Turns the X server's event stream into the moment one program's window is mapped and the timed
 * rectangles drawn into it. The constructor subscribes to the root window, WaitForMap puts damage
 * objects on new top-level windows and settles on one as FTarget, and only then can NextDamage and
 * QueuedDamage return anything. All three take events off the same queue, so one passed over is
 * lost to the others.
 */
#include "window_watch.h"

#include <poll.h>
#include <time.h>

#include <cmath>
#include <stdexcept>

#include <X11/Xatom.h>

namespace bench {

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

namespace {

// Xlib's handlers carry no caller data, so the callback is kept for the whole process; it is set
// before they are installed, as they call it unchecked.
FatalXError gFatal = nullptr;

// Windows of other programs, and the program's own, may be gone by the time
// they are asked about; only those requests fail.
int IgnoreVanishedWindows(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  gFatal("X error " + std::to_string(int{error->error_code}) + " on request " +
         std::to_string(int{error->request_code}));
  return 0;
}

int LostConnection(Display*) {
  gFatal("the connection to the X server was lost");
  return 0;
}

std::optional<unsigned long> CardinalProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> value;
  // Xlib hands 32-bit items back as longs, 8 bytes each on 64-bit Linux, hence the read as
  // unsigned long. A missing property or one of another type gives a count of 0 and so no value.
  if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actual, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && count == 1 && format == 32)
    value = *reinterpret_cast<unsigned long*>(data);
  if (data != nullptr) XFree(data);
  return value;
}

}  // namespace

WindowWatch::WindowWatch(Display* display, FatalXError fatal)
    : FDisplay(display),
      FRoot(DefaultRootWindow(display)),
      FPidAtom(XInternAtom(display, "_NET_WM_PID", False)),
      FActiveAtom(XInternAtom(display, "_NET_ACTIVE_WINDOW", False)) {
  int error_base = 0;
  if (!XDamageQueryExtension(display, &FDamageEvent, &error_base))
    throw std::runtime_error("the X server has no DAMAGE extension");
  gFatal = fatal;
  XSetErrorHandler(IgnoreVanishedWindows);
  XSetIOErrorHandler(LostConnection);
  XSelectInput(display, FRoot, SubstructureNotifyMask);
  // Waits until the server has taken in the selection, so that a program started afterwards cannot
  // create a window unnoticed.
  XSync(display, False);
}

// A damage object made when the window is created sees its first drawing,
// which can follow its mapping at once.
void WindowWatch::Watch(Window window) {
  // These events still come once a window manager has moved the window into a frame, when it is no
  // longer a child of the root.
  XSelectInput(FDisplay, window, StructureNotifyMask);
  XDamageCreate(FDisplay, window, XDamageReportRawRectangles);
  XFlush(FDisplay);
}

pid_t WindowWatch::WindowPid(Window window) const {
  const auto pid = CardinalProperty(FDisplay, window, FPidAtom, XA_CARDINAL);
  return pid ? static_cast<pid_t>(*pid) : -1;
}

bool WindowWatch::TargetActive() const {
  // With no window active the property can be 0, which equals None, so an unset target is ruled
  // out first.
  return FTarget != None && CardinalProperty(FDisplay, FRoot, FActiveAtom, XA_WINDOW) == FTarget;
}

bool WindowWatch::NextEvent(XEvent& event, double deadline_ms, double& ms) {
  while (XPending(FDisplay) == 0) {
    const double left = deadline_ms - MonotonicMs();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
    // Rounded up, as 0.4 ms cut to 0 would make poll return at once and the loop spin until the
    // deadline.
    poll(&fd, 1, static_cast<int>(std::ceil(left)));
  }
  XNextEvent(FDisplay, &event);
  ms = MonotonicMs();
  return true;
}

Window WindowWatch::WaitForMap(pid_t pid, double deadline_ms) {
  XEvent event;
  double ms = 0;
  while (NextEvent(event, deadline_ms, ms)) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == FRoot && !event.xcreatewindow.override_redirect) {
      const Window window = event.xcreatewindow.window;
      Watch(window);
      // It may have been mapped before it was watched.
      XWindowAttributes attributes;
      if (XGetWindowAttributes(FDisplay, window, &attributes) && attributes.map_state != IsUnmapped &&
          WindowPid(window) == pid)
        return FTarget = window;
    } else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
               WindowPid(event.xmap.window) == pid) {
      // The copy of this event sent through the root names the root as its event window and is
      // skipped. The pid is asked for again, as it may have been set since creation.
      return FTarget = event.xmap.window;
    }
  }
  return None;
}

std::optional<DamageRect> WindowWatch::TargetDamage(const XEvent& event, double ms) const {
  if (event.type != FDamageEvent + XDamageNotify) return std::nullopt;
  const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
  if (damage.drawable != FTarget) return std::nullopt;
  return DamageRect{ms, damage.area.x, damage.area.y, damage.area.width, damage.area.height};
}

std::optional<DamageRect> WindowWatch::NextDamage(double deadline_ms) {
  XEvent event;
  double ms = 0;
  while (NextEvent(event, deadline_ms, ms))
    if (const auto damage = TargetDamage(event, ms)) return damage;
  return std::nullopt;
}

std::optional<DamageRect> WindowWatch::QueuedDamage() {
  XEvent event;
  // QueuedAlready neither reads the connection nor waits, so this ends as soon as the local queue
  // is empty.
  while (XEventsQueued(FDisplay, QueuedAlready) > 0) {
    XNextEvent(FDisplay, &event);
    if (const auto damage = TargetDamage(event, MonotonicMs())) return damage;
  }
  return std::nullopt;
}

}  // namespace bench
