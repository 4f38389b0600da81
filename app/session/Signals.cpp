#include "app/session/Signals.h"

#include <csignal>

#include "game/platform/StopRequest.h"

namespace app {
namespace {
// The flag lives in the platform, so a scene load far from the frame loop can see it too.
extern "C" void onStopSignal(int) { vg::requestStop(); }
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

bool stopRequested() { return vg::stopRequested(); }

}  // namespace app
