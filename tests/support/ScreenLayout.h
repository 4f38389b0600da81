#pragma once
// The layout check of one screen a player reaches in the default city: the state's script is
// played from a fresh start, then the widgets shown are laid out on each of the test sizes and
// every fault (two click-takers overlapping, a text over another, anything off screen) is a
// failure naming the state, the size and the widgets.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/session/Session.h"
#include "game/platform/ui/LayoutCheck.h"
#include "tests/support/CityStates.h"
#include "tests/support/ReachedState.h"

namespace citystates {

inline void expectLaidOut(const State& state) {
  app::Session session(sourceAssets());
  ASSERT_TRUE(reached(session, state.script)) << state.name;
  for (const Size size : kSizes)
    for (const auto& f : vg::layoutFaults(vg::layoutWidgets(session.world(), size.width, size.height), size.width,
                                          size.height))
      ADD_FAILURE() << state.name << " at " << size.width << "x" << size.height << ": " << f.what();
}

// A state's name as a test name: what is not a letter or digit becomes '_'.
inline std::string testName(const ::testing::TestParamInfo<State>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace citystates
