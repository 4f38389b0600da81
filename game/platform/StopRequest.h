#pragma once
// A stop asked for from outside (SIGINT, SIGTERM): the program's signal handler raises it,
// and long work below the frame loop (a scene load) looks at it and gives up. Safe to raise
// inside a signal handler: it only writes a flag.
namespace vg {
void requestStop();
bool stopRequested();
// Lowers it again (a test that raised it).
void clearStopRequest();
}  // namespace vg
