#pragma once
// A screen a player reaches in the default city: a fresh session on the game's own assets,
// played by the state's script from the start. The layout checks of the game's widgets, the
// window's own bar, the minimap and the HUD's column all begin so.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"

namespace citystates {

inline app::SessionOptions sourceAssets() {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  return options;
}

// Plays `script` in `session`; a failure carries what the script printed.
inline ::testing::AssertionResult reached(app::Session& session, const std::string& script) {
  std::ostringstream out;
  app::ScriptRunner runner(session, out, 60);
  if (runner.run(script, "state.vgs") == app::ScriptRunner::kPassed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "could not be reached:\n" << out.str();
}

}  // namespace citystates
