// The HUD's hide and show buttons in the city: a hidden button takes no clicks.
#include <gtest/gtest.h>

#include "tests/ui/CityScript.h"

namespace {

TEST(HudInTheCity, AHiddenButtonTakesNoClicks) {
  const CityRun hidden = runInCity(kDriving + "press HUDReservado/OcultaHud\nframes 1\npress CanvasVeiculo/Buzina\n");
  EXPECT_EQ(hidden.code, app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(hidden.out.find("\"CanvasVeiculo/Buzina\" cannot be pressed: its image is switched off"), std::string::npos)
      << hidden.out;
  const CityRun shownAgain = runInCity(kDriving + "press HUDReservado/OcultaHud\nframes 1\npress HUDReservado/MostraHud\n"
                                       "frames 1\npress CanvasVeiculo/Buzina\n");
  EXPECT_EQ(shownAgain.code, app::ScriptRunner::kPassed) << shownAgain.out;
}

}  // namespace
