#pragma once
// The game in a window: the city seen from above, the canvases' widgets over it, and a
// small menu. Nothing here needs SDL, OpenGL or ImGui to be included.
#include <string>

namespace app {

class Session;

struct WindowOptions {
  std::string screenshot;  // a BMP written after `frames` frames, then the window closes
  int frames = 0;          // frames to run before closing; 0: until closed (5 with a screenshot)
  std::string record;      // a script of the session, to replay headless; frames then last 1/60 s
  bool inspector = false;  // open the inspector from the start
};

// Starts the session if needed, runs it until the player, the game or a stop signal ends
// it, and writes the save on the way out. Returns the process exit code.
int runWindow(Session& session, const WindowOptions& options);

}  // namespace app
