// Hiding and showing the HUD: what the hide changes, and only that, comes back.
#include "game/ui/OcultaHUD.h"
#include "tests/support/SceneFixture.h"

namespace {

// Builds a small HUD whose widgets one OcultaHUD holds by reference, then hides and shows it
// through the two buttons a player would press. The checks read two kinds of state, since the hide
// puts some widgets away by their object's active flag and others by the enabled flag of their
// Image or Text.
class OcultaHUDTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Hud"] = R"(objects:
  - {name: Gps}
  - {name: Bar}
  - {name: Money}
  - {name: Fuel}
  - name: Hide
    components: [{type: Image}, {type: Button}]
  - name: Show
    active: false
    components: [{type: Image}, {type: Button}]
  - name: Horn
    components: [{type: Image}, {type: Button}]
    children: [{name: Label, components: [{type: Text, text: BUZINA}]}]
  - name: Trunk
    components: [{type: Image}]
  - name: Music
    components: [{type: Image}]
  - name: Hud
    components:
      - type: OcultaHUD
        GPS: Gps
        Fome: Bar
        Dinheiro: Money
        Combustivel: Fuel
        OcultaHud: Hide
        Ocult: Hide
        Buzina: Horn
        AbrePortaMalas: Trunk
        AtivaHud: Show
        Ativ: Show
        Musica: Music
)";
    load("Hud");
    // The frame after the load lets OcultaHUD switch the music image on, which the first test
    // expects before it hides anything.
    frames(1);
  }
  vg::Button& button(const char* path) { return get<vg::Button>(path); }
  bool imageOn(const char* path) { return get<vg::Image>(path).enabled(); }
};

TEST_F(OcultaHUDTest, HidingTwiceStaysHiddenAndShowingBringsBackWhatWasShown) {
  EXPECT_TRUE(imageOn("Music"));  // switched on at the start
  ASSERT_TRUE(button("Hide").press());
  for (const char* hidden : {"Gps", "Bar", "Money", "Fuel", "Hide"}) EXPECT_FALSE(active(hidden)) << hidden;
  EXPECT_TRUE(active("Show"));
  EXPECT_FALSE(imageOn("Horn"));
  EXPECT_FALSE(get<vg::Text>("Horn/Label").enabled());
  EXPECT_FALSE(imageOn("Music"));
  // Called directly because the Hide button is itself inactive by now. Had this call recorded the
  // hidden state as the one to bring back, the checks after Show would fail.
  get<game::OcultaHUD>("Hud").OcultaBotoes();  // a second hide changes nothing more
  EXPECT_FALSE(active("Gps"));
  EXPECT_TRUE(active("Show"));
  ASSERT_TRUE(button("Show").press());
  for (const char* shown : {"Gps", "Bar", "Money", "Fuel", "Hide"}) EXPECT_TRUE(active(shown)) << shown;
  EXPECT_FALSE(active("Show"));
  EXPECT_TRUE(imageOn("Horn"));
  EXPECT_TRUE(get<vg::Text>("Horn/Label").enabled());
  EXPECT_TRUE(imageOn("Music"));
}

TEST_F(OcultaHUDTest, WhatWasHiddenBeforeStaysHiddenAfterShowing) {
  // A lesson has taken the money and the trunk button away.
  at("Money").setActive(false);
  // Money goes by its active flag and Trunk by its image alone, so both kinds of hiding are tried.
  get<vg::Image>("Trunk").setEnabled(false);
  button("Hide").press();
  button("Show").press();
  EXPECT_FALSE(active("Money"));
  EXPECT_FALSE(imageOn("Trunk"));
  // Gps and Horn were on before the hide, so their return proves that Show did run.
  EXPECT_TRUE(active("Gps"));
  EXPECT_TRUE(imageOn("Horn"));
}

}  // namespace
