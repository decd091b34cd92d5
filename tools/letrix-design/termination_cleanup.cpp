#include "termination_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace design {

struct Node {
  const std::string path;
  std::atomic<Node*> next{nullptr};
};

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<Node*> gHead{nullptr};

// Only async-signal-safe calls: unlink, rmdir, sigaction, raise.
extern "C" void RemoveAndEnd(int signal) {
  for (Node* n = gHead.load(); n != nullptr; n = n->next.load())
    if (::unlink(n->path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) ::rmdir(n->path.c_str());
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);  // delivered once this handler returns, by the default action
}

// Once, and only over the default action: an ignored signal stays ignored
// (nohup), and a handler the program set keeps its job.
void InstallHandlers() {
  static const bool installed = [] {
    for (const int signal : kSignals) {
      struct sigaction current {};
      if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = RemoveAndEnd;
      action.sa_flags = SA_RESTART;
      sigfillset(&action.sa_mask);
      ::sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

TerminationHeld::TerminationHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kSignals) sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &FPrevious);
}

TerminationHeld::~TerminationHeld() { ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

RemovedOnTermination::RemovedOnTermination(std::string path) : FNode(new Node{std::move(path)}) {
  const TerminationHeld held;
  InstallHandlers();
  FNode->next.store(gHead.load());
  gHead.store(FNode);
}

RemovedOnTermination::~RemovedOnTermination() {
  {
    const TerminationHeld held;
    std::atomic<Node*>* link = &gHead;
    while (link->load() != FNode) link = &link->load()->next;
    link->store(FNode->next.load());
  }
  delete FNode;
}

}  // namespace design
