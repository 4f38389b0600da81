#pragma once
// SIGINT and SIGTERM ask the game to stop; the loops look between frames, write the save
// and leave. Nothing but a flag is touched inside the handler.
namespace app {
void installStopSignals();
bool stopRequested();
}  // namespace app
