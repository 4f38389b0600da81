#pragma once
// Records a session played in the window as a script that the headless runner replays:
// the save as it was at the start, then the frames, and between them the button presses as
// they happen (by a click or a gamepad's button) and the key, virtual-key, gamepad-axis and
// network changes seen before each frame. A replay
// is a bug report anyone can run.
#include <iosfwd>
#include <string>
#include <vector>

namespace vg {
class Button;
class Input;
struct Network;
}  // namespace vg

namespace app {

class Session;

class SessionRecorder {
 public:
  explicit SessionRecorder(std::ostream& out) : out_(out) {}
  // The header and every entry of the save, so the replay starts where the player did.
  void begin(Session& session);
  // What changed since the last frame: key and virtual-key edges, reachability.
  void beforeFrame(const vg::Input& input, const vg::Network& network);
  void pressed(const vg::Button& button);
  // The gamepad's axes as it holds them now; written down when they change.
  void gamepad(float horizontal, float vertical);
  void frameDone() { ++pendingFrames_; }
  void end();

 private:
  void line(const std::string& text);
  void edges(const char* command, const std::string& name, bool down, bool up, bool held);

  std::ostream& out_;
  long pendingFrames_ = 0;
  bool reachable_ = true;
  float horizontal_ = 0, vertical_ = 0;
};

}  // namespace app
