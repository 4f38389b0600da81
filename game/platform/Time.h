#pragma once
// Game time as the components see it.
namespace vg {

struct Time {
  double time = 0;              // game seconds since the start of the run
  float deltaTime = 0;          // this frame's game seconds (the fixed step inside fixed steps)
  float unscaledDeltaTime = 0;  // this frame's real seconds
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  int frameCount = 0;
};

}  // namespace vg
