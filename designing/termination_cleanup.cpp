#include <letrix/designing/termination_cleanup.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <vector>

namespace design {

struct Node {
  const std::string path;
  std::atomic<Node*> next{nullptr};
};

namespace {

// Every signal whose default action ends the process and that a handler
// can catch: those sent from outside, held back while a file is made or
// replaced in place, and those a fault raises, which cannot wait.
constexpr int kSentSignals[] = {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT, SIGPIPE,   SIGXFSZ, SIGXCPU,  SIGALRM,
                                SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGPWR,  SIGSTKFLT};
constexpr int kFaultSignals[] = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP};

sigset_t SentSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSentSignals) sigaddset(&set, signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&set, signal);
  return set;
}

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
// (nohup), and a handler the program set keeps its job. Called with the
// sent signals held (TerminationHeld).
void InstallHandlers() {
  static const bool installed = [] {
    std::vector<int> signals(std::begin(kFaultSignals), std::end(kFaultSignals));
    const sigset_t sent = SentSignals();
    for (int signal = 1; signal < NSIG; ++signal)
      if (sigismember(&sent, signal) == 1) signals.push_back(signal);
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    // Set, then put back where another action was there: one call a signal
    // rather than two. The caller holds the sent signals back meanwhile, and
    // a fault signal comes only from the code itself.
    for (const int signal : signals) {
      struct sigaction previous {};
      if (::sigaction(signal, &action, &previous) == 0 && previous.sa_handler != SIG_DFL)
        ::sigaction(signal, &previous, nullptr);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

TerminationHeld::TerminationHeld() {
  const sigset_t held = SentSignals();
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
