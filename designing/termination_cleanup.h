#pragma once
// Files that must not outlive an interrupted write: any signal that would
// end the process and can be caught (SIGTERM, SIGINT, SIGHUP, SIGQUIT,
// SIGPIPE, SIGXFSZ, a fault, ...) removes them before the process ends as
// the signal would have ended it.
// Signals the process ignores or handles itself are left alone. Writes are
// made from one thread; the list changes with these signals blocked there.
#include <signal.h>

#include <string>

namespace design {

// Registers path (a file, or an empty folder) for removal on those signals
// while this object lives.
class RemovedOnTermination {
 public:
  explicit RemovedOnTermination(std::string path);
  ~RemovedOnTermination();
  RemovedOnTermination(const RemovedOnTermination&) = delete;
  RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

 private:
  struct Node* FNode;
};

// Holds the signals sent from outside back in this thread while it lives, so that what it
// guards (creating and registering a file, replacing files in place) is not
// cut in the middle; a signal that arrived meanwhile acts afterwards.
class TerminationHeld {
 public:
  TerminationHeld();
  ~TerminationHeld();
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  sigset_t FPrevious;
};

}  // namespace design
