/*
 * Writes a played session down as script lines. begin() puts the save and the network's state
 * first, then each round calls beforeFrame() for what changed and frameDone() to count the frame.
 * Events go through line(), which first writes the frames counted so far, so each change lands
 * between the right frames on replay.
 */
#include "app/session/Recorder.h"

#include <cstdio>
#include <ostream>

#include "app/headless/ScriptSyntax.h"
#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"

namespace app {
namespace {

// Nine significant digits are enough to tell any two 32-bit floats apart: 0.1f is written
// 0.100000001.
std::string floatWord(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));  // reads back exactly
  return buf;
}

}  // namespace

void SessionRecorder::line(const std::string& text) {
  // After three frames, an event is preceded by "frames 3" and the count starts again.
  if (pendingFrames_ > 0) {
    out_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
  }
  out_ << text << "\n";
}

void SessionRecorder::begin(Session& session) {
  out_ << "# A session recorded in the window. Replay it headless, on a fresh save:\n"
       << "#   viagora --headless --memory-save --scene " << session.options().startScene << " --seed "
       << session.options().seed << " --script THIS_FILE\n"
       << "# The save as it was when the session began:\n";
  vg::KeyValueStore& store = session.store();
  for (const std::string& key : store.keys()) {
    const auto value = *store.get(key);
    if (const int* i = std::get_if<int>(&value)) line("store set " + scriptWord(key) + " int " + std::to_string(*i));
    else if (const float* f = std::get_if<float>(&value)) line("store set " + scriptWord(key) + " float " + floatWord(*f));
    else line("store set " + scriptWord(key) + " string " + scriptWord(std::get<std::string>(value)));
  }
  // A replay is taken to begin connected, so only "off" is written; the value is also what
  // beforeFrame() compares with.
  reachable_ = session.services().network.reachable;
  if (!reachable_) line("network off");
  out_.flush();
}

void SessionRecorder::beforeFrame(const vg::Input& input, const vg::Network& network) {
  if (network.reachable != reachable_) {
    reachable_ = network.reachable;
    line(reachable_ ? "network on" : "network off");
  }
  // Relies on the keys being numbered from 0 up to Count without gaps.
  for (int k = 0; k < static_cast<int>(vg::Key::Count); ++k) {
    const auto key = static_cast<vg::Key>(k);
    const std::string name = scriptWord(vg::keyName(key));
    edges("key", name, input.keyDown(key), input.keyUp(key), input.key(key));
  }
  for (const std::string& v : input.virtualKeyNames())
    edges("vkey", scriptWord(v), input.virtualKeyDown(v), input.virtualKeyUp(v), input.virtualKey(v));
}

void SessionRecorder::edges(const char* command, const std::string& name, bool down, bool up, bool held) {
  const std::string head = std::string(command) + " ";
  if (down && up) {
    // Both edges before one frame: pressed and let go (a tap, held for that frame), or let
    // go and pressed again (still held, with a new press).
    if (held) {
      line(head + "up " + name);
      line(head + "down " + name);
    } else {
      line(head + "tap " + name);
    }
  } else if (down) {
    line(head + "down " + name);
  } else if (up) {
    line(head + "up " + name);
  }
}

void SessionRecorder::gamepad(float horizontal, float vertical) {
  // The last values start at 0, so a stick at rest writes nothing.
  if (horizontal != horizontal_) line("axis horizontal " + floatWord(horizontal));
  if (vertical != vertical_) line("axis vertical " + floatWord(vertical));
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void SessionRecorder::pressed(const vg::Button& button) { line("press " + scriptWord(button.gameObject().path())); }

void SessionRecorder::end() {
  // Going through line() also writes the frames played since the last event, which would otherwise
  // be lost.
  line("# end of the recording");
  out_.flush();
}

}  // namespace app
