// Esc pauses and resumes game time at the scale it had; quitting asks the front end to end.
#include <gtest/gtest.h>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"
#include "game/platform/ui/PausePanel.h"

namespace {

class PausePanelTest : public ::testing::Test {
 protected:
  PausePanelTest() {
    panel.Tela = &world.createObject("Tela", &owner);
    panel.Controles = &world.createObject("Teclas", panel.Tela.get());
    panel.Tela->setActive(false);
  }
  void escape() {
    services.input.press(vg::Key::Escape);
    world.frame(0.1f);
    services.input.release(vg::Key::Escape);
  }
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
  vg::GameObject& owner = world.createObject("Pausa");
  vg::PausePanel& panel = owner.addComponent<vg::PausePanel>();
};

TEST_F(PausePanelTest, EscStopsTimeAndEscAgainGoesOnAtTheScaleItHad) {
  services.time.timeScale = 0.5f;
  escape();
  EXPECT_TRUE(panel.paused());
  EXPECT_TRUE(panel.Tela->activeSelf());
  EXPECT_FALSE(panel.Controles->activeSelf()) << "the keys show on ask only";
  const double before = services.time.time;
  world.frame(1);
  EXPECT_EQ(services.time.time, before) << "no game time goes by while paused";
  panel.ToggleControls();
  EXPECT_TRUE(panel.Controles->activeSelf());
  escape();
  EXPECT_FALSE(panel.paused());
  EXPECT_FALSE(panel.Tela->activeSelf());
  EXPECT_FLOAT_EQ(services.time.timeScale, 0.5f);
  // A second resume, as from the go-on button after Esc, changes nothing.
  panel.Resume();
  EXPECT_FLOAT_EQ(services.time.timeScale, 0.5f);
}

TEST_F(PausePanelTest, APanelThatGoesAwayWhilePausedLeavesTimeRunning) {
  panel.Pause();
  panel.Pause();  // twice: the scale before the first is kept
  EXPECT_EQ(services.time.timeScale, 0);
  owner.setActive(false);
  EXPECT_EQ(services.time.timeScale, 1);
}

TEST_F(PausePanelTest, QuitAsksTheFrontEndToEnd) {
  owner.addComponent<vg::QuitGame>().Quit();
  EXPECT_TRUE(services.app.quitRequested);
}

}  // namespace
