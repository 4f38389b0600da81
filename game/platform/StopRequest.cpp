/*
 * Holds the stop request in one volatile sig_atomic_t, a type signal handlers may write.
 */
#include "game/platform/StopRequest.h"

#include <csignal>

namespace vg {
namespace {
volatile std::sig_atomic_t gStop = 0;
}  // namespace

void requestStop() { gStop = 1; }
bool stopRequested() { return gStop != 0; }
void clearStopRequest() { gStop = 0; }

}  // namespace vg
