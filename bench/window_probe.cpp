// Starts a windowed program and observes it from outside through the X
// server: when its window is mapped, first drawn into and first painted
// (the first drawing after which the pixel X,Y has the colour RRGGBB), its
// peak memory, and optionally its processor time and the rectangles it
// redraws while it runs untouched. Prints one JSON object; the checks of
// the grabbed pixels are the caller's.
//
//   letrix_window_probe --painted X,Y,RRGGBB [--settle MS] [--idle SECONDS]
//       [--first-grab FILE] [--last-grab FILE] [--mappings FILE]
//       -- PROGRAM [ARG...]
//
// --first-grab is taken when the window is first painted, --last-grab
// after --settle milliseconds more; --mappings (/proc/PID/smaps) with the
// peak memory, just before the window is closed.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "process_figures.h"
#include "window_grab.h"
#include "window_watch.h"

extern char** environ;

namespace {

constexpr double kTimeoutMs = 30000;

struct Painted {
  int x = -1, y = -1;
  bench::Rgb colour{};
};

struct Options {
  Painted painted;
  double settle_ms = 500;
  double idle_s = 0;
  std::string first_grab, last_grab, mappings;
  std::vector<char*> command;
};

pid_t gProgram = 0;  // started and not yet waited for

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "letrix_window_probe: " << why << '\n';
  if (gProgram > 0) kill(gProgram, SIGKILL);
  std::exit(2);
}

Painted ParsePainted(const std::string& value) {
  Painted painted;
  unsigned rgb = 0;
  if (std::sscanf(value.c_str(), "%d,%d,%6x", &painted.x, &painted.y, &rgb) != 3) Fail("--painted wants X,Y,RRGGBB");
  painted.colour = {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb)};
  return painted;
}

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; i += 2) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) Fail(flag + " needs a value");
    const std::string value = argv[i + 1];
    if (flag == "--painted") options.painted = ParsePainted(value);
    else if (flag == "--settle") options.settle_ms = std::stod(value);
    else if (flag == "--idle") options.idle_s = std::stod(value);
    else if (flag == "--first-grab") options.first_grab = value;
    else if (flag == "--last-grab") options.last_grab = value;
    else if (flag == "--mappings") options.mappings = value;
    else Fail("unknown option " + flag);
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty() || options.painted.x < 0)
    Fail("usage: letrix_window_probe --painted X,Y,RRGGBB [options] -- PROGRAM [ARG...]");
  options.command.push_back(nullptr);
  return options;
}

void Grab(Display* display, Window window, const std::string& path) {
  if (!path.empty() && !bench::GrabToPpm(display, window, path)) Fail("cannot grab the window into " + path);
}

// The window manager's close button, as the program sees it.
void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// The exit status, or -1 when the program had to be killed.
int WaitForExit(pid_t pid, rusage& usage) {
  const double deadline = bench::MonotonicMs() + kTimeoutMs;
  int status = 0;
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (bench::MonotonicMs() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      return -1;
    }
    usleep(2000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PrintRect(const bench::DamageRect& r, double origin) {
  std::printf("[%.3f, %d, %d, %d, %d]", r.ms - origin, r.x, r.y, r.width, r.height);
}

struct FirstFrame {
  bench::DamageRect painted;
  int drawings_before = 0;
};

// The window manager's moves and the server's clearing are drawings too, so
// the painted frame is the first drawing after which the pixel is right. A
// drawing that reached the pixel before it was read was told of before the
// reply came, so it waits among the events read.
FirstFrame WaitUntilPainted(Display* display, bench::WindowWatch& watch, const Painted& probe,
                            const bench::DamageRect& first, double deadline_ms) {
  FirstFrame frame{first};
  while (bench::PixelAt(display, watch.Target(), probe.x, probe.y) != probe.colour) {
    const auto next = watch.NextDamage(deadline_ms);
    if (!next) Fail("the window was never painted");
    frame = {*next, frame.drawings_before + 1};
  }
  while (const auto later = watch.QueuedDamage()) frame = {*later, frame.drawings_before + 1};
  return frame;
}

// Prints the processor time used and every rectangle drawn while the
// program runs untouched for the given time.
void PrintIdle(bench::WindowWatch& watch, pid_t pid, double seconds) {
  const double cpu_before = bench::ProcessorSeconds(pid);
  const double start = bench::MonotonicMs();
  std::printf(", \"idle_damage\": [");
  const char* separator = "";
  while (const auto rect = watch.NextDamage(start + seconds * 1e3)) {
    std::printf("%s", separator);
    PrintRect(*rect, start);
    separator = ", ";
  }
  const double cpu = bench::ProcessorSeconds(pid) - cpu_before;
  std::printf("], \"idle_wall_s\": %.3f, \"idle_cpu_s\": %.3f, \"active_after_idle\": %s",
              (bench::MonotonicMs() - start) / 1e3, cpu, watch.TargetActive() ? "true" : "false");
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the display");
  bench::WindowWatch watch(display, Fail);

  const double start = bench::MonotonicMs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, options.command[0], nullptr, nullptr, options.command.data(), environ) != 0)
    Fail(std::string("cannot start ") + options.command[0]);
  gProgram = pid;
  const Window window = watch.WaitForMap(pid, start + kTimeoutMs);
  if (window == None) Fail("the program mapped no window");
  const double mapped = bench::MonotonicMs();
  const auto first = watch.NextDamage(start + kTimeoutMs);
  if (!first) Fail("the program drew nothing into its window");
  const FirstFrame frame = WaitUntilPainted(display, watch, options.painted, *first, start + kTimeoutMs);
  Grab(display, window, options.first_grab);

  while (watch.NextDamage(frame.painted.ms + options.settle_ms)) {}
  Grab(display, window, options.last_grab);

  std::printf(
      "{\"pid\": %d, \"mapped_ms\": %.3f, \"first_damage_ms\": %.3f, \"painted_ms\": %.3f, "
      "\"damages_before_painted\": %d, \"painted_damage\": ",
      pid, mapped - start, first->ms - start, frame.painted.ms - start, frame.drawings_before);
  PrintRect(frame.painted, start);
  std::printf(", \"active\": %s", watch.TargetActive() ? "true" : "false");
  if (options.idle_s > 0) PrintIdle(watch, pid, options.idle_s);
  const long peak_kb = bench::PeakResidentKb(pid);
  if (!options.mappings.empty() && !bench::CopyMappings(pid, options.mappings))
    Fail("cannot copy the mappings into " + options.mappings);

  AskToClose(display, window);
  rusage usage{};
  const int status = WaitForExit(pid, usage);
  gProgram = 0;
  std::printf(", \"vmhwm_kb\": %ld, \"maxrss_kb\": %ld, \"exit_status\": %d}\n", peak_kb, usage.ru_maxrss, status);
  XCloseDisplay(display);
  return 0;
}
