// The interrupt flag and its handler. The flag is the one state a signal handler may set: the
// time loop reads it at the end of every step.
#include "driver/interrupt.h"

#include <csignal>

namespace tv {

namespace {

volatile std::sig_atomic_t gInterrupt = 0;

extern "C" void onInterrupt(int sig) {
  if (gInterrupt != 0) {
    // A second signal: end at once, as the signal would without the handler.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  gInterrupt = sig;
}

}  // namespace

void catchInterrupts() {
  struct sigaction sa {};
  sa.sa_handler = onInterrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

int interruptSignal() { return gInterrupt; }

bool interruptStop(Model& m) {
  const int sig = interruptSignal();
  if (sig == 0) return false;
  for (int unit : {CONSOLE, IUPRT}) m.io.list(unit, {" RUN INTERRUPTED BY SIGNAL", sig});
  m.IERR = 1;
  return true;
}

}  // namespace tv
