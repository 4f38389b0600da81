#include "app/session/Signals.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t gStop = 0;
extern "C" void onStopSignal(int) { gStop = 1; }
}  // namespace

void installStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // Output piped into a program that stops reading (head) must not end the game before its
  // save: a write to a closed pipe fails instead, and the game goes on.
  signal(SIGPIPE, SIG_IGN);
}

bool stopRequested() { return gStop != 0; }

}  // namespace app
