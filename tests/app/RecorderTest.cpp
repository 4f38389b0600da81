// A session recorded as it is played replays headless to the same game.
#include "app/session/Recorder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/ScriptRunner.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/DataGame.h"

namespace {

class Recorder : public ::testing::Test {
 protected:
  static app::SessionOptions options() {
    app::SessionOptions o;
    o.assets = VIAGORA_SOURCE_ASSETS;
    return o;
  }
  // One frame as the window plays it: input first, then the frame.
  void frame(app::Session& s, app::SessionRecorder& r) {
    r.beforeFrame(s.services().input, s.services().network);
    s.frame(1.0f / 60.0f);
    r.frameDone();
  }
  void press(app::Session& s, app::SessionRecorder& r, const std::string& path) {
    auto* b = s.world().findByPath(path)->getComponent<vg::Button>();
    ASSERT_TRUE(b->press()) << path;
    r.pressed(*b);
  }
};

TEST_F(Recorder, TheReplayPlaysTheSameGame) {
  std::ostringstream script;
  float balance = 0;
  {
    app::Session live(options());
    live.store().setFloat("Dinheiro", 1234.5f);
    live.store().setString("Nome do jogador", "Zé \"Piloto\"");
    live.start();
    app::SessionRecorder rec(script);
    rec.begin(live);
    vg::Input& in = live.services().input;
    for (int i = 0; i < 3; ++i) frame(live, rec);
    press(live, rec, "MenuCanvas/Jogar");
    for (int i = 0; i < 3; ++i) frame(live, rec);
    press(live, rec, "TelaSpawn/Garagem");  // the start screen covers the HUD until a start place is picked
    in.press(vg::Key::E);  // a tap: down and up before one frame
    in.release(vg::Key::E);
    frame(live, rec);
    in.pressVirtual("L");
    frame(live, rec);
    in.releaseVirtual("L");
    live.services().network.reachable = false;
    press(live, rec, "HUD/Paga300");
    for (int i = 0; i < 2; ++i) frame(live, rec);
    rec.end();
    balance = game::DataGame::Result;
  }
  EXPECT_EQ(balance, 1234.5f + 90000 - 300);
  const std::string text = script.str();
  for (const char* expected : {"store set Dinheiro float 1234.5\n", "store set \"Nome do jogador\" string \"Zé \\\"Piloto\\\"\"\n",
                               "frames 3\npress MenuCanvas/Jogar\nframes 3\npress TelaSpawn/Garagem\nkey tap e\nframes 1\nvkey down L\n",
                               "press HUD/Paga300\nnetwork off\nvkey up L\nframes 2\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << text;

  game::DataGame::resetStatics();
  app::Session replay(options());
  std::ostringstream out;
  app::ScriptRunner runner(replay, out, 60);
  ASSERT_EQ(runner.run(text + "expect balance == " + std::to_string(balance) + "\nexpect store \"Nome do jogador\" == \"Zé \\\"Piloto\\\"\"\n", "rec.vgs"),
            app::ScriptRunner::kPassed)
      << out.str();
}

}  // namespace
