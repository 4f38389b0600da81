// The small triggers along the walkers' paths and in the bus, each told by what enters: the
// boarding walkers by their tags, the bus ("Player", "Final"), walking passengers
// ("Passageiro") and the markers where figures leave ("Teleporte").
#include <cmath>

#include "game/jobs/AtivaPed.h"
#include "game/jobs/AtivarPassageiro.h"
#include "game/jobs/DesativaPorta.h"
#include "game/jobs/DestroyPed.h"
#include "game/jobs/DestroyPedParado.h"
#include "game/jobs/PassageiroSentado.h"
#include "game/jobs/RotatePerson.h"
#include "game/jobs/SireneFinal.h"
#include "tests/jobs/BusLineFixture.h"

namespace {

// Bodies wait at x = 500, far outside the trigger, whose box of 8 x 4 x 12 reaches 4 to each side
// in x. They are moved by setting their position, and frames are run after each move so that
// physics reports the entry or exit before anything is checked.
class BusTriggersTest : public BusLineFixture {
 protected:
  // A body tagged `tag` walks into the trigger at the origin, stays a frame, and leaves.
  void comesIn(vg::GameObject& b) {
    b.transform().setPosition({0, 0, 0});
    frames(2);
  }
  void goesOut(vg::GameObject& b) {
    b.transform().setPosition({500, 0, 0});
    frames(2);
  }
  void hideAll(std::initializer_list<const char*> paths) {
    for (const char* p : paths) at(p).setActive(false);
  }
};

// The order counts: tag i goes with figure i in the tests below, and the last one, index 4, is the
// walker the door waits for.
constexpr const char* kTags[] = {"Personagem", "Personagem1", "Personagem2", "Personagem3", "Personagem4"};

// Figures stay shown after their walker has left, so they add up: after the third tag (i = 2) F0
// to F2 are on and F3 and F4 still off. The stranger comes first, while every figure is hidden and
// the flag still unset.
TEST_F(BusTriggersTest, EachBoardingTagShowsItsOwnFigure) {
  const char* figures[] = {"F0", "F1", "F2", "F3", "F4"};
  auto& t = wire<game::AtivaPed>("Gatilho");
  for (int i = 0; i < 5; ++i) t.Personagens[i] = vg::ObjectRef(&world.createObject(figures[i]));
  for (const char* f : figures) at(f).setActive(false);
  vg::GameObject& stranger = body("Estranho", "Passageiro");
  comesIn(stranger);
  EXPECT_FALSE(t.ToDentro);
  goesOut(stranger);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kTags[i]);
    vg::GameObject& w = body(std::string("W") + kTags[i], kTags[i]);
    comesIn(w);
    EXPECT_TRUE(t.ToDentro);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(active(figures[j]), j <= i) << figures[j];
    goesOut(w);
  }
}

// The third tag, index 2, must turn only P3. The turn is added to the heading the figure already
// has: the first entry takes it from 0 to 90, the second from 90 to 180, where the sign of the
// angle may go either way.
TEST_F(BusTriggersTest, EachBoardingTagTurnsItsOwnFigureByTheAngle) {
  auto& t = wire<game::RotatePerson>("Gatilho", {{"Rotacao", "90"}});
  const char* figures[] = {"P1", "P2", "P3", "P4", "P5"};
  for (int i = 0; i < 5; ++i) t.Pessoas[i] = vg::ObjectRef(&world.createObject(figures[i]));
  auto yaw = [&](const char* path) {
    const vg::Vec3 f = at(path).transform().rotation() * vg::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  };
  vg::GameObject& third = body("W", kTags[2]);
  comesIn(third);
  EXPECT_TRUE(t.ToDentro);
  EXPECT_NEAR(yaw("P3"), 90, 0.1f);
  for (const char* other : {"P1", "P2", "P4", "P5"}) EXPECT_NEAR(yaw(other), 0, 0.1f) << other;
  goesOut(third);
  comesIn(third);
  EXPECT_NEAR(std::fabs(yaw("P3")), 180, 0.1f) << "each passage turns it again";
}

// The first four walkers come and go one at a time and must leave both the flag and the door
// alone, so a trigger that counted walkers or took any boarding tag would fail here.
TEST_F(BusTriggersTest, OnlyTheFifthBoardingWalkerClosesTheDoor) {
  auto& t = wire<game::DesativaPorta>("Gatilho");
  at("Gatilho.PortaAberta").setActive(true);
  at("Gatilho.PortaFechada").setActive(false);
  for (int i = 0; i < 4; ++i) {
    vg::GameObject& w = body(std::string("W") + kTags[i], kTags[i]);
    comesIn(w);
    goesOut(w);
  }
  EXPECT_FALSE(t.ToDentro);
  EXPECT_TRUE(active("Gatilho.PortaAberta"));
  comesIn(body("Ultimo", kTags[4]));
  EXPECT_TRUE(t.ToDentro);
  EXPECT_FALSE(active("Gatilho.PortaAberta"));
  EXPECT_TRUE(active("Gatilho.PortaFechada"));
}

// Here a plain body tagged "Player" serves as the bus: the tag is enough and no vehicle is needed.
// The trigger object is removed once the bus leaves, so `t` must not be used after that and the
// last checks go by path.
TEST_F(BusTriggersTest, AFigureShowsWhileTheBusIsInAndItsTriggerGoesForGoodWhenItLeaves) {
  auto& t = wire<game::AtivarPassageiro>("Gatilho");
  // The figure is hidden by the component itself, which needs a frame to do it.
  frames(1);
  EXPECT_FALSE(active("Gatilho.Passageiro"));
  vg::GameObject& walker = body("Andante", "Passageiro");
  comesIn(walker);
  goesOut(walker);
  EXPECT_NE(world.findByPath("Gatilho"), nullptr) << "only the bus counts";
  vg::GameObject& bus = body("Onibus", "Player");
  comesIn(bus);
  EXPECT_TRUE(t.ToDentro);
  EXPECT_TRUE(active("Gatilho.Passageiro"));
  goesOut(bus);
  EXPECT_EQ(world.findByPath("Gatilho"), nullptr);
  frames(2);
  EXPECT_TRUE(active("Gatilho.Passageiro")) << "the figure stays as it was";
}

// The body with a boarding tag stays inside while the passenger enters, so the flag must be set by
// the passenger's tag and not by the trigger merely being occupied.
TEST_F(BusTriggersTest, SeatedAndStandingFiguresFollowTheFlagAPassengerSetsOrClears) {
  auto& seat = wire<game::PassageiroSentado>("Gatilho");
  frames(1);
  EXPECT_FALSE(active("Gatilho.Passageiro"));
  vg::GameObject& passenger = body("Andante", "Passageiro");
  comesIn(body("Outro", "Personagem1"));
  EXPECT_FALSE(seat.ToDentro);
  comesIn(passenger);
  EXPECT_TRUE(seat.ToDentro);
  EXPECT_TRUE(active("Gatilho.Passageiro"));
}

// The flag works the other way round from the seat's: true keeps the figure hidden, and a
// passenger entering clears it, which shows the figure. Re-arming sets it back to true.
TEST_F(BusTriggersTest, AStandingFigureStartedHiddenShowsOnceAPassengerStandsThere) {
  auto& standing = wire<game::DestroyPedParado>("Gatilho", {{"ToDentro", "true"}});
  frames(1);
  EXPECT_FALSE(active("Gatilho.PassageiroParado"));
  comesIn(body("Andante", "Passageiro"));
  EXPECT_FALSE(standing.ToDentro);
  EXPECT_TRUE(active("Gatilho.PassageiroParado"));
  standing.rearmar();
  EXPECT_TRUE(standing.ToDentro) << "a line begun again starts it as the scene did";
}

// Both tagged markers have no position and so lie on the same spot, where the figure touches them
// together. The untagged post shares the figure's starting place, which tests the tag before the
// move.
TEST_F(BusTriggersTest, AFigureMeetingTwoMarkersAtOnceIsRemovedOnceWithOneLine) {
  scenes["x"] = R"(objects:
  - name: Figura
    position: [500, 0, 0]
    components:
      - {type: Rigidbody}
      - {type: DestroyPed}
      - {type: Collider, size: [1, 1, 1]}
  - name: Marca1
    tag: Teleporte
    components: [{type: Collider, isTrigger: true, size: [2, 2, 2]}]
  - name: Marca2
    tag: Teleporte
    components: [{type: Collider, isTrigger: true, size: [2, 2, 2]}]
  - name: Poste
    position: [500, 0, 0]
    components: [{type: Collider, isTrigger: true, size: [2, 2, 2]}]
)";
  load("x");
  frames(3);
  EXPECT_NE(world.findByPath("Figura"), nullptr) << "a marker without the tag leaves it be";
  at("Figura").transform().setPosition({0, 0, 0});
  // Several steps in one frame give the contacts more than one chance to be reported before the
  // frame ends; the removal and its log line must still happen once.
  world.frame(0.06f);  // three physics steps in one frame
  EXPECT_EQ(logLines("Item piked up"), 1);
  EXPECT_EQ(world.findByPath("Figura"), nullptr);
  frames(3);
  // Later frames must not log the removal again.
  EXPECT_EQ(logLines("Item piked up"), 1);
}

TEST_F(BusTriggersTest, TheSignalSoundsAndSwapsTheSeatedForTheAlighting) {
  auto& s = wire<game::SireneFinal>("Sirene");
  for (int i = 0; i < 2; ++i) s.Passageiros[i] = vg::ObjectRef(&world.createObject("Sentado" + std::to_string(i)));
  // One list both hides these objects beforehand and checks them afterwards, so each is seen to
  // change from off to on.
  const std::initializer_list<const char*> shown = {"Sirene.TriggerFinal", "Sirene.PersonagensPraDescer",
                                                    "Sirene.EmptyDasPortasTraseiras", "Sirene.PathPraDescer"};
  hideAll(shown);
  comesIn(body("Carro", "Player"));
  EXPECT_FALSE(s.ToDentro) << "only the stop sensor counts";
  EXPECT_EQ(s.Sirene->timesPlayed(), 0);
  // The untagged-for-this car is still inside when the sensor arrives, and the siren must have
  // played exactly once.
  comesIn(body("Onibus", "Final"));
  EXPECT_TRUE(s.ToDentro);
  EXPECT_EQ(s.Sirene->timesPlayed(), 1);
  for (const char* p : shown) EXPECT_TRUE(active(p)) << p;
  for (const char* p : {"Sirene.PersonagensSentados", "Sirene.PortaTraseiraAbre", "Sentado0", "Sentado1"})
    EXPECT_FALSE(active(p)) << p;
  // Re-arming undoes the swap only in part: the group of seated figures is shown again, but the
  // single figures in it stay hidden.
  s.rearmar();
  EXPECT_FALSE(s.ToDentro);
  EXPECT_FALSE(active("Sirene.TriggerFinal"));
  EXPECT_TRUE(active("Sirene.PersonagensSentados"));
  EXPECT_FALSE(active("Sentado0")) << "nobody seated before the first stop";
}

}  // namespace
