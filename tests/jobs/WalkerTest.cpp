// The walkers of the bus lines: where they start, how they move, their events by waypoint
// number, looping or putting themselves away, and standing still with nowhere to go.
#include <cmath>
#include <string>

#include "game/jobs/DesceBus.h"
#include "game/jobs/Passageiro.h"
#include "tests/jobs/BusLineFixture.h"

namespace {

// Puts one walker on a straight row of waypoints, runs the world frame by frame and reads back its
// place, yaw, child objects and sound counts. walker() wires the component disabled, creates the
// waypoints, fills in the fields and enables it last, because enabling is what applies the start
// settings. A test that changes those settings later must therefore switch the component off and
// on again. The waypoint index localAtual links the movement to the events, so the event tests
// advance to an index and then check what has changed.
class WalkerTest : public BusLineFixture {
 protected:
  // `n` waypoints W0 … along +x, `spacing` apart, from x = spacing.
  void path(int n, float spacing) {
    for (int i = 0; i < n; ++i)
      world.createObject("W" + std::to_string(i)).transform().setPosition({spacing * static_cast<float>(i + 1), 0, 0});
  }
  template <class T>
  T& walker(int waypoints, float spacing, int start = 0, bool loop = false) {
    T& w = wire<T>("Walker", {{"enabled", "false"}});
    path(waypoints, spacing);
    w.setEnabled(false);
    for (int i = 0; i < waypoints; ++i) w.locais.emplace_back(&at("W" + std::to_string(i)));
    w.destinoInicial = start;
    w.reiniciarSequencia = loop;
    w.velocidade = 1;
    w.setEnabled(true);
    return w;
  }
  float x() { return at("Walker").transform().position().x; }
  // Turns the walker's local +z into the world and measures its angle from world +z towards +x.
  // Facing +z gives 0, +x gives 90 and -x gives -90.
  float yaw() {
    const vg::Vec3 f = at("Walker").transform().rotation() * vg::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
};

TEST_F(WalkerTest, TheFirstWaypointFallsBackToZeroOutsideTheList) {
  auto& w = walker<game::Passageiro>(10, 1);
  struct Case {
    int start, expected;
  };
  // Ten waypoints make 9 the last valid start and 10 the first one outside, with -1 covering the
  // lower side.
  for (const Case c : {Case{20, 0}, Case{10, 0}, Case{-1, 0}, Case{3, 3}, Case{9, 9}}) {
    SCOPED_TRACE(c.start);
    w.destinoInicial = c.start;
    w.setEnabled(false);
    w.setEnabled(true);
    EXPECT_EQ(w.localAtual, c.expected);
  }
}

TEST_F(WalkerTest, ItWalksAtItsSpeedAdvancesWithinATenthAndNeverOvershoots) {
  auto& w = walker<game::Passageiro>(2, 1);  // W0 at x = 1, W1 at x = 2
  // Thirty frames at speed 1 cover 0.5, so a frame lasts a sixtieth of a second.
  frames(30);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  // Keeps x from before the frame that changes the index, since by the time the loop ends the
  // walker has already moved on.
  float before = x();
  while (w.localAtual == 0) {
    before = x();
    frames(1);
  }
  EXPECT_GT(1 - before, 0) << "it turns to the next waypoint before standing on this one";
  EXPECT_LT(1 - before, 0.1f);
  // A step longer than what is left ends on the waypoint, not beyond it.
  w.velocidade = 90;  // a metre and a half a frame, with about one left
  frames(1);
  EXPECT_FLOAT_EQ(x(), 2);
  // The extra frame lets the walker go past its last index; x is read again to show that putting
  // itself away does not move it.
  frames(1);
  EXPECT_FALSE(active("Walker")) << "past its last waypoint it puts itself away";
  EXPECT_FLOAT_EQ(x(), 2);
}

TEST_F(WalkerTest, ALoopingWalkerGoesRoundAndNeverDeactivates) {
  auto& w = walker<game::Passageiro>(3, 0.5f, 0, true);
  bool backToStart = false;
  // Twenty seconds at one unit a second, while the last waypoint is only 1.5 away, leaves time for
  // several rounds.
  for (int i = 0; i < 60 * 20; ++i) {
    const int before = w.localAtual;
    frames(1);
    // Only the step from 2 to 0 counts as a wrap, because the index is also 0 at the very start.
    backToStart |= before == 2 && w.localAtual == 0;
    ASSERT_TRUE(active("Walker"));
  }
  EXPECT_TRUE(backToStart);
}

TEST_F(WalkerTest, StartedStoppedOrWithoutWaypointsItStandsStill) {
  auto& w = walker<game::Passageiro>(3, 1);
  w.comecarInvertido = true;
  w.setEnabled(false);
  w.setEnabled(true);
  frames(60);
  EXPECT_FLOAT_EQ(x(), 0);

  w.locais.clear();
  w.comecarInvertido = false;
  w.setEnabled(false);
  w.setEnabled(true);
  frames(60);
  // comecarInvertido is false here, so it is the empty list that sets inverter.
  EXPECT_TRUE(w.inverter);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_TRUE(active("Walker"));
  // Sixty frames have passed, so a count of one shows the message is not repeated every frame.
  EXPECT_EQ(logLines("Walker: Passageiro has no waypoints; it stands still"), 1);
}

// Waypoints a twentieth apart: the walker reaches one every few frames, so each event can
// be caught at the frame its index comes up.
TEST_F(WalkerTest, ABoardingWalkerClosesTheDoorTurnsPaysAndSits) {
  auto& w = walker<game::Passageiro>(10, 0.05f);
  at("Walker.PortaAberta").setActive(true);
  at("Walker.PortaFechada").setActive(false);
  at("Walker.PersonagemSentado").setActive(false);
  // Stops at the index, when the walker goes inactive, or after 600 frames, so a stuck walker
  // fails instead of hanging. A fatal assertion inside a lambda leaves only the lambda, and the
  // test body carries on after it.
  auto stepTo = [&](int index) {
    for (int i = 0; i < 600 && w.localAtual < index && active("Walker"); ++i) frames(1);
    ASSERT_EQ(w.localAtual, index);
  };
  stepTo(2);
  EXPECT_TRUE(active("Walker.PortaAberta"));
  EXPECT_EQ(w.SoundPortaFecha->timesPlayed(), 0);
  stepTo(3);
  EXPECT_FALSE(active("Walker.PortaAberta"));
  EXPECT_TRUE(active("Walker.PortaFechada"));
  EXPECT_EQ(w.SoundPortaFecha->timesPlayed(), 1);
  EXPECT_NEAR(yaw(), 0, 0.1f);
  stepTo(5);
  EXPECT_NEAR(yaw(), -90, 0.1f);
  EXPECT_EQ(w.SomCatraca->timesPlayed(), 0);
  stepTo(7);
  EXPECT_EQ(w.SomCatraca->timesPlayed(), 1);
  EXPECT_FALSE(active("Walker.PersonagemSentado"));
  stepTo(9);
  EXPECT_TRUE(active("Walker.PersonagemSentado"));
  // Still one at the end: the door sound belongs to reaching index 3 and does not repeat at later
  // indices.
  EXPECT_EQ(w.SoundPortaFecha->timesPlayed(), 1);
}

TEST_F(WalkerTest, AnAlightingWalkerOpensTheRearDoorSpeaksClosesItAndGoesAtSixteen) {
  auto& w = walker<game::DesceBus>(17, 0.05f);
  // The doors start in the opposite state to the one expected at index 10, so each check there
  // needs a real change.
  at("Walker.PortaParada").setActive(true);
  at("Walker.PortaFechada").setActive(true);
  at("Walker.PortaAberta2").setActive(false);
  auto stepTo = [&](int index) {
    for (int i = 0; i < 600 && w.localAtual < index && active("Walker"); ++i) frames(1);
    ASSERT_EQ(w.localAtual, index);
  };
  stepTo(8);
  EXPECT_NEAR(yaw(), -90, 0.1f);
  EXPECT_EQ(w.SoundPortaAberta->timesPlayed(), 0);
  stepTo(10);
  EXPECT_EQ(w.SoundPortaAberta->timesPlayed(), 1);
  EXPECT_FALSE(active("Walker.PortaParada"));
  EXPECT_TRUE(active("Walker.PortaAberta2"));
  EXPECT_FALSE(active("Walker.PortaFechada"));
  stepTo(14);
  EXPECT_EQ(w.SomPassageiroAleatorio->timesPlayed(), 1);
  stepTo(15);
  EXPECT_EQ(w.SoundPortaFecha->timesPlayed(), 1);
  EXPECT_TRUE(active("Walker.PortaFechada"));
  stepTo(16);
  EXPECT_FALSE(active("Walker")) << "gone on reaching index 16, not at its last waypoint";
  // The last waypoint, index 16, stands at 17 * 0.05 = 0.85, which is also this bound, so the
  // walker went before standing on it.
  EXPECT_LT(x(), 16 * 0.05f + 0.05f);
}

TEST_F(WalkerTest, EventsBeyondTheLastWaypointNeverFire) {
  auto& w = walker<game::Passageiro>(4, 0.05f);
  at("Walker.PersonagemSentado").setActive(false);
  // Five seconds are ample for a path 0.2 long. Its indices end at 3, so the events seen at 5, 7
  // and 9 on a longer path cannot come up.
  frames(300);
  EXPECT_FALSE(active("Walker"));
  EXPECT_EQ(w.SoundPortaFecha->timesPlayed(), 1) << "index 3 is its last";
  EXPECT_EQ(w.SomCatraca->timesPlayed(), 0);
  EXPECT_FALSE(active("Walker.PersonagemSentado"));
}

TEST_F(WalkerTest, ReArmedItIsBackWhereTheSceneHadItAndWalksAgain) {
  auto& w = walker<game::Passageiro>(2, 0.5f);
  frames(300);
  ASSERT_FALSE(active("Walker"));
  w.rearmar();
  EXPECT_TRUE(active("Walker"));
  EXPECT_FALSE(w.enabled()) << "as the scene had it: released by its stop";
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_EQ(w.localAtual, 0);
  w.setEnabled(true);
  frames(15);
  EXPECT_NEAR(x(), 0.25f, 1e-4f);
}

}  // namespace
