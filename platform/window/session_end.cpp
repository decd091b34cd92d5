/*
 * Turns a signal into a call from the event loop: the handler writes one byte to a socket pair,
 * and a notifier on the other end reads it and calls endRun.
 */
#include <letrix/window/session_end.h>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <letrix/core/exceptions.h>

namespace {
// A signal handler may only write to a descriptor; the event loop reads it.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(gSignalPipe[1], &byte, 1);
}
}  // namespace

void WatchSessionEnd(std::function<void()> endRun) {
  // A second call returns here, so the first endRun stays in force.
  if (gSignalPipe[0] >= 0) return;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
    throw Exception("Impossible de surveiller la fin de la session : échec de socketpair");
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [endRun = std::move(endRun)] {
    char byte = 0;
    // Takes the byte out, or the notifier would fire again at once.
    [[maybe_unused]] const ssize_t got = read(gSignalPipe[0], &byte, 1);
    endRun();
  });
  // Installed last, once the handler has a descriptor to write to.
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}
