#include <ostream>
#include <streambuf>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "game/platform/scene/SceneLoader.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vgfuzz {

namespace {

// Frames one fuzzed script may play: enough for every command to act, few enough for speed.
constexpr int kFramesPerInput = 240;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

void fuzzScript(const std::string& text) {
  NullBuffer nothing;
  std::ostream out(&nothing);
  app::SessionOptions options;
  options.assets = VIAGORA_FUZZ_ASSETS;
  app::Session session(options);
  app::ScriptRunner runner(session, out, 60);
  int frames = 0;
  runner.playFramesWith([&](float dt) {
    if (++frames > kFramesPerInput) return false;  // ends the run as a closed window would
    session.frame(dt);
    return true;
  });
  try {
    runner.run(text, "fuzz.vgs");
  } catch (const vg::SceneError&) {  // a command that loads a scene the small world lacks
  }
}

}  // namespace vgfuzz
