// A session recorded as it is played replays headless to the same game.
#include "app/session/Recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/headless/ScriptRunner.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/DataGame.h"

namespace {

// Plays a live session frame by frame while a SessionRecorder writes it out as script text, then
// runs that text in a second session and checks that it ends in the same state. The helpers keep
// the order the recorder relies on: input is shown to it before the frame, the frame is counted
// after, and a button is reported once its press has been accepted. The live session is closed
// before the replay opens, and the game's static data is reset between them.
class Recorder : public ::testing::Test {
 protected:
  static app::SessionOptions options() {
    app::SessionOptions o;
    o.assets = VIAGORA_SOURCE_ASSETS;
    return o;
  }
  // One frame as the window plays it: input first, then the frame.
  void frame(app::Session& s, app::SessionRecorder& r) {
    // The recorder has to see the input before the session plays the frame, so that a change is
    // written ahead of the frame it acts on.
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
    // Set before the recorder begins, so these values must reach the script as "store set" lines;
    // without them the replay would start from another balance and name.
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
    // Written after the press that follows it here: a press goes into the script at once, while
    // the network and virtual key changes are picked up by the next beforeFrame(). Hence the
    // expected order "press HUD/Paga300", "network off", "vkey up L".
    live.services().network.reachable = false;
    press(live, rec, "HUD/Paga300");
    for (int i = 0; i < 2; ++i) frame(live, rec);
    // The last run of frames has no later event to close its count, so the text is read only after
    // end().
    rec.end();
    balance = game::DataGame::Result;
  }
  // 1234.5 to begin with, 90000 from the E key and 300 paid leave 90934.5, which a float holds
  // exactly.
  EXPECT_EQ(balance, 1234.5f + 90000 - 300);
  const std::string text = script.str();
  for (const char* expected : {"store set Dinheiro float 1234.5\n", "store set \"Nome do jogador\" string \"Zé \\\"Piloto\\\"\"\n",
                               "frames 3\npress MenuCanvas/Jogar\nframes 3\npress TelaSpawn/Garagem\nkey tap e\nframes 1\nvkey down L\n",
                               "press HUD/Paga300\nnetwork off\nvkey up L\nframes 2\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << text;

  // The balance is a static and outlives the live session; left alone, it could let the replay
  // pass on the first session's result.
  game::DataGame::resetStatics();
  app::Session replay(options());
  std::ostringstream out;
  app::ScriptRunner runner(replay, out, 60);
  ASSERT_EQ(runner.run(text + "expect balance == " + std::to_string(balance) + "\nexpect store \"Nome do jogador\" == \"Zé \\\"Piloto\\\"\"\n", "rec.vgs"),
            app::ScriptRunner::kPassed)
      << out.str();
}

TEST_F(Recorder, AGamepadsAxesAreWrittenAsTheyChangeAndDriveTheReplayTheSame) {
  std::ostringstream script;
  vg::Vec3 where;
  {
    app::Session live(options());
    live.start();
    app::SessionRecorder rec(script);
    rec.begin(live);
    vg::Input& in = live.services().input;
    frame(live, rec);
    press(live, rec, "MenuCanvas/Jogar");
    for (int i = 0; i < 3; ++i) frame(live, rec);
    press(live, rec, "TelaSpawn/Garagem");
    frame(live, rec);
    // The pad's right trigger and a little of the stick, as GamepadInput sets them.
    const auto pad = [&](float h, float v) {
      // The game reads the overrides and the recorder is told the same pair, so both must be given
      // together.
      in.setAxisOverride("Horizontal", h);
      in.setAxisOverride("Vertical", v);
      rec.gamepad(h, v);
    };
    pad(0.25f, 1);
    for (int i = 0; i < 90; ++i) frame(live, rec);
    pad(0.25f, 0);  // the stick held, the trigger let go: only the change is written
    for (int i = 0; i < 30; ++i) frame(live, rec);
    pad(0, 0);
    frame(live, rec);
    rec.end();
    where = live.world().findByPath("CarroJogador")->transform().position();
  }
  const std::string text = script.str();
  // The first pad() writes both axes, the second only the vertical one going to 0, the third only
  // the horizontal one; the single frames between them are gathered into counts of 90 and 30.
  EXPECT_NE(text.find("axis horizontal 0.25\naxis vertical 1\nframes 90\naxis vertical 0\nframes 30\naxis horizontal 0\n"),
            std::string::npos)
      << text;

  game::DataGame::resetStatics();
  app::Session replay(options());
  std::ostringstream out;
  app::ScriptRunner runner(replay, out, 60);
  char expect[160];
  // Four decimals round the position by at most 0.00005, well inside the 0.001 allowed.
  std::snprintf(expect, sizeof expect, "expect position CarroJogador %.4f %.4f %.4f 0.001\n", where.x, where.y, where.z);
  ASSERT_EQ(runner.run(text + expect, "rec.vgs"), app::ScriptRunner::kPassed) << out.str();
  // And the car did go somewhere: the axes drove it.
  ASSERT_EQ(runner.run("expect position CarroJogador 20 0 34 2\n", "moved.vgs"), app::ScriptRunner::kExpectationFailed);
}

// Two scripts are refused: a value of 1.5, outside -1 to 1, and an axis name that does not exist,
// though its value is in range.
TEST(ScriptAxis, AnAxisBeyondItsTravelIsABadScript) {
  app::SessionOptions o;
  o.assets = VIAGORA_SOURCE_ASSETS;
  app::Session session(o);
  std::ostringstream out;
  app::ScriptRunner runner(session, out, 60);
  EXPECT_EQ(runner.run("axis vertical 1.5\n", "bad.vgs"), app::ScriptRunner::kBadScript);
  EXPECT_NE(out.str().find("an axis goes from -1 to 1, not 1.5"), std::string::npos) << out.str();
  EXPECT_EQ(runner.run("axis sideways 0.5\n", "bad.vgs"), app::ScriptRunner::kBadScript);
}

}  // namespace
