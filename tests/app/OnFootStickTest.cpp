// The on-foot HUD's stick walks the character in the city, as a finger on it would.
#include <gtest/gtest.h>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/VirtualJoystick.h"
#include "game/platform/ui/Widgets.h"
#include "tests/support/CitySession.h"

namespace {

// Starts a city session, presses through the start screen and out of the car, then holds the
// on-foot stick forward for a second and compares the character's position before and after.
// Forward must show as more than 1 along +z, with under 0.2 of drift in x.
TEST(OnFootStick, HoldingItForwardWalksTheCharacterNorth) {
  app::Session session(cityOptions());
  session.start();
  // Plays a frame after each press, so that its effect is in place before the next path is looked
  // up.
  auto press = [&](const char* path) {
    vg::GameObject* o = session.world().findByPath(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->getComponent<vg::Button>()->press()) << path;
    session.frame(1 / 60.0f);
  };
  session.frame(1 / 60.0f);
  press("TelaSpawn/Garagem");
  press("CanvasVeiculo/Sair");
  vg::GameObject* walker = session.world().findByPath("Personagem");
  vg::GameObject* stick = session.world().findByPath("Personagem/HUDPessoa/JoystickMovimento");
  ASSERT_TRUE(walker && stick && stick->activeInHierarchy());
  const vg::Vec3 before = walker->transform().position();
  stick->getComponent<vg::VirtualJoystick>()->hold({0, 1});
  // The stick is held once and stays so until release(); 60 frames of 1/60 s make one second of
  // walking.
  for (int i = 0; i < 60; ++i) session.frame(1 / 60.0f);
  stick->getComponent<vg::VirtualJoystick>()->release();
  const vg::Vec3 moved = walker->transform().position() - before;
  EXPECT_GT(moved.z, 1) << "walked " << moved.x << ", " << moved.z;
  EXPECT_LT(std::abs(moved.x), 0.2f);
}

}  // namespace
