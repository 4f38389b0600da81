// The command line's checks: the flag meant by a slip, the combinations refused with why, an
// assets folder without scenes and a scene that does not exist (with the ones that do).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/cli/FlagChecks.h"

namespace {

TEST(FlagChecks, ASlipOfTheKeysNamesTheFlagMeant) {
  const std::vector<std::string> known = {"--scene", "--script", "--save", "--memory-save", "--headless"};
  EXPECT_EQ(app::nearestFlag("--headles", known), "--headless");
  EXPECT_EQ(app::nearestFlag("--memorysave", known), "--memory-save");
  EXPECT_EQ(app::nearestFlag("--scrip", known), "--script");
  EXPECT_EQ(app::nearestFlag("--volume", known), std::nullopt) << "no flag is near";
}

TEST(FlagChecks, FlagsARunWouldPassOverAreRefusedWithWhy) {
  struct Case {
    app::GivenFlags given;
    const char* said;  // a piece of the line, or empty: accepted
  };
  const Case cases[] = {
      {{.headless = true, .screenshot = true, .display = true}, "--screenshot writes a picture of the window, and --headless"},
      {{.memorySave = true, .save = true, .display = true}, "give one of them"},
      {{.record = true}, "--record records a session played in the window, and there is no display"},
      {{.headless = true, .frames = true}, "--frames"},
      {{.headless = true, .memorySave = true}, ""},
      {{.screenshot = true, .frames = true, .display = true}, ""},
  };
  for (const Case& c : cases) {
    const std::string why = app::refusedCombination(c.given);
    if (!*c.said)
      EXPECT_EQ(why, "");
    else
      EXPECT_NE(why.find(c.said), std::string::npos) << why;
  }
}

TEST(FlagChecks, AssetsWithoutScenesAndAMissingSceneAreNamed) {
  EXPECT_NE(app::assetsProblem("/nonexistent", "").find("holds no scenes/ folder"), std::string::npos);
  EXPECT_EQ(app::assetsProblem(VIAGORA_SOURCE_ASSETS, ""), "");
  EXPECT_EQ(app::assetsProblem(VIAGORA_SOURCE_ASSETS, "Cidade"), "");
  const std::string missing = app::assetsProblem(VIAGORA_SOURCE_ASSETS, "Cidad");
  EXPECT_NE(missing.find("there is no scene Cidad"), std::string::npos) << missing;
  EXPECT_NE(missing.find("the scenes are: Cidade, MenuPrincipal"), std::string::npos) << missing;
}

}  // namespace
