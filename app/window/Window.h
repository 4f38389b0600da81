#pragma once
// The game in a window: the city seen from above, the canvases' widgets over it, and a
// small menu. Nothing here needs SDL, OpenGL or ImGui to be included.
#include <optional>
#include <string>

namespace app {

class Session;

// A scripted session played in the window, in the headless runner's syntax.
struct WindowScript {
  std::string text;
  std::string name;  // shown in the runner's lines
  int fps = 60;      // game frames per second, as headless
};

struct WindowOptions {
  std::string screenshot;  // a PNG written when the run ends, then the window closes
  // Frames to run before closing; 0: until closed (5 with a screenshot). After a script,
  // the frames played by hand once it has ended.
  int frames = 0;
  std::string record;      // a script of the session, to replay headless; frames then last 1/60 s
  bool inspector = false;  // open the inspector from the start
  // Start in the city in 3D rather than on the map (Tab switches in play).
  bool view3d = false;
  std::optional<WindowScript> script;
};

// Starts the session if needed, runs it until the player, the game, the script or a stop
// signal ends it, and writes the save on the way out. Returns the process exit code: a
// script's own code when it did not pass.
int runWindow(Session& session, const WindowOptions& options);

}  // namespace app
