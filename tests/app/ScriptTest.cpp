/*
 * Plays short scripts against the script reader alone and against real headless sessions, and
 * checks the outcome code and the words printed. The fixture's tests build a new session and
 * runner for each script but gather the output in one stream, so a test that plays two scripts and
 * compares or searches the output clears it in between. The expected messages carry line numbers
 * counted from 1 over the script text, so adding a line to a script string shifts the number its
 * message must hold.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/ScriptRunner.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/state/DataGame.h"
#include "tests/app/ScriptRefusals.h"

namespace {

// Bad lines are refused before anything runs, naming the script and the line.
TEST(ScriptParse, MalformedLinesAreNamedWithTheirNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 2\nfly away\n", "s.vgs:2: unknown command \"fly\""},
      {"# comment\n\nframes -1\n", "s.vgs:3: expected: frames N"},
      {"wait soon\n", "s.vgs:1: expected: wait SECONDS"},
      {"key down hyperspace\n", "s.vgs:1: unknown key \"hyperspace\""},
      {"store set Dinheiro float lots\n", "s.vgs:1: \"lots\" is not a number"},
      {"expect balance ~ 3\n", "s.vgs:1: expected: expect balance OP NUMBER"},
      {"expect text HUD/X \"open\n", "s.vgs:1: a quoted word is not closed"},
      {"expect static Carro99Float == 1\n", "s.vgs:1: no saved static named \"Carro99Float\""},
      {"network maybe\n", "s.vgs:1: expected: network on|off"},
      {"expect field HUD/X fontSize == 3\n", "s.vgs:1: expected: expect field PATH Class.Field OP VALUE"},
  };
  expectRefused(cases);
}

TEST(ScriptParse, QuotesCommentsAndBlankLines) {
  const auto commands = app::parseScript("  # setup\n\nexpect text \"A B/C\" \"R$ 1.500\"  # shown\nframes 3\n", "s.vgs");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  // Quotes keep a space inside one word and are themselves dropped, and the trailing comment adds
  // no word, so four words remain.
  EXPECT_EQ(commands[0].words, (std::vector<std::string>{"expect", "text", "A B/C", "R$ 1.500"}));
  EXPECT_EQ(commands[1].line, 4);
}

class ScriptRun : public ::testing::Test {
 protected:
  // Session and runner are locals, so each call starts from a new session on the source assets and
  // nothing but statics and the output stream carries over to the next call.
  int run(const std::string& script) {
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    app::Session session(options);
    app::ScriptRunner runner(session, out, 60);
    return runner.run(script, "s.vgs");
  }
  std::ostringstream out;
};

TEST_F(ScriptRun, AFailedExpectationStopsWithItsLine) {
  EXPECT_EQ(run("frames 1\nexpect balance == 5\nframes 1\n"), app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("FAILED s.vgs:2: the balance is 0, expected == 5"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("s.vgs:3:"), std::string::npos) << "nothing runs after the failure";
}

// A component's plain fields are read by their scene names: texts, numbers and true/false.
TEST_F(ScriptRun, FieldsOfComponentsAreReadByName) {
  EXPECT_EQ(run("frames 1\nexpect field MenuCanvas/Titulo Text.text == VIAGORA\n"
                "expect field MenuCanvas/Titulo Text.fontSize == 64\n"
                "expect field MenuCanvas/Jogar Button.interactable == true\n"
                "expect field MenuCanvas/Titulo Text.fontSize > 64\n"),
            app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("FAILED s.vgs:5: Text.fontSize on \"MenuCanvas/Titulo\" is 64, expected > 64"),
            std::string::npos)
      << out.str();
}

TEST_F(ScriptRun, AButtonOfAnotherSceneCannotBePressed) {
  // The city's HUD is not in the menu scene.
  EXPECT_EQ(run("frames 1\npress HUD/Paga300\n"), app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("no object at path \"HUD/Paga300\""), std::string::npos) << out.str();
}

TEST_F(ScriptRun, APressIsRefusedWhereAPlayersClickCouldNotReach) {
  // The start screen's backdrop lies over the HUD until a start place is chosen; the map's
  // close button is on a canvas that is not shown.
  EXPECT_EQ(run("frames 1\npress MenuCanvas/Jogar\nframes 2\npress HUD/BonusADS\n"), app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("FAILED s.vgs:4: \"HUD/BonusADS\" cannot be pressed: TelaSpawn/Fundo lies over it and takes its clicks"),
            std::string::npos)
      << out.str();
  out.str("");
  EXPECT_EQ(run("frames 1\npress MenuCanvas/Jogar\nframes 2\npress TelaSpawn/Garagem\nframes 1\npress HUD/BonusADS\n"
                "press CanvasGPS/Fechar\n"),
            app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("FAILED s.vgs:7: \"CanvasGPS/Fechar\" cannot be pressed: its canvas CanvasGPS is not shown"),
            std::string::npos)
      << out.str();
}

TEST_F(ScriptRun, TheSameScriptGivesTheSameOutput) {
  const std::string script = "frames 2\npress MenuCanvas/Jogar\nframes 3\npress TelaSpawn/Garagem\nframes 1\npress HUD/Paga300\nwait 0.5\nexpect balance == -300\n";
  ASSERT_EQ(run(script), app::ScriptRunner::kPassed) << out.str();
  const std::string first = out.str();
  out.str("");
  // The statics outlive the session of the first run, which left the balance at -300. Without this
  // reset the second run could start from there and miss its own expected -300.
  game::DataGame::resetStatics();
  ASSERT_EQ(run(script), app::ScriptRunner::kPassed) << out.str();
  EXPECT_EQ(out.str(), first);
}

TEST(SessionStart, ABrokenSceneStopsTheStartWithItsPlace) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("viagora-broken-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  // The menu scene is sound and only the city is broken. A session with default options opens on
  // the menu, so the error shows that start() also checks a scene that is not yet on screen. Each
  // temporary stream closes at the end of its statement, so the files are complete before the
  // session reads them.
  std::ofstream(dir / "scenes" / "MenuPrincipal.yaml") << "objects:\n  - name: DATA\n    components:\n      - type: DataGame\n";
  std::ofstream(dir / "scenes" / "Cidade.yaml")
      << "objects:\n  - name: HUD\n    components:\n      - type: Dinheiro\n        MoneyUI: HUD/Nada\n";
  app::SessionOptions options;
  options.assets = dir;
  app::Session session(options);
  try {
    session.start();
    ADD_FAILURE() << "a broken scene started";
  } catch (const vg::SceneError& e) {
    // MoneyUI is on the fifth line of the YAML text written above, hence the 5 in the message.
    EXPECT_NE(std::string(e.what()).find("Cidade.yaml:5: object \"HUD\", component Dinheiro, field \"MoneyUI\": no object at path \"HUD/Nada\""),
              std::string::npos)
        << e.what();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(ScriptRun, TheAdvertLinesAreCheckedAtTheirLine) {
  // A share outside 0 to 1 makes the script itself bad, while closing or expecting an advert when
  // none is shown depends on the state of the session and counts as a failed expectation.
  const std::pair<const char*, int> lines[] = {
      {"advert fill 1.5\n", app::ScriptRunner::kBadScript},
      {"frames 1\nadvert close\n", app::ScriptRunner::kExpectationFailed},
      {"frames 1\nexpect advert shown\n", app::ScriptRunner::kExpectationFailed},
  };
  // Matched to the scripts above by index, so both arrays must keep the same order and length.
  const char* said[] = {"FAILED s.vgs:1: \"1.5\" is not a share from 0 to 1", "FAILED s.vgs:2: no advert is on the screen",
                        "FAILED s.vgs:2: no advert is on the screen"};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    out.str("");
    EXPECT_EQ(run(lines[i].first), lines[i].second) << lines[i].first;
    EXPECT_NE(out.str().find(said[i]), std::string::npos) << out.str();
  }
  const std::pair<const char*, const char*> refused[] = {{"advert latency -1\n", "expected: advert latency SECONDS"},
                                                         {"advert close now\n", "expected: advert close"}};
  expectRefused(refused);
}

}  // namespace
