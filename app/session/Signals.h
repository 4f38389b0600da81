#pragma once
// SIGINT and SIGTERM ask the game to stop; the loops look between frames, write the save
// and leave. Nothing but a flag is touched inside the handler. SIGPIPE is ignored: a closed
// output is no reason to stop.
namespace app {
void installStopSignals();
bool stopRequested();
}  // namespace app
