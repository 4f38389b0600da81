// The police patrol: the random picker of points, a patrol point that answers only its
// patrol car standing still, the 4-second check with its outcome, and the arrest paid at the
// station once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/ads/AdManager.h"
#include "game/jobs/AtivaTrabalhoAleatorio.h"
#include "game/jobs/AtivadoresDelegacia.h"
#include "game/jobs/ChecandoOcorrencia.h"
#include "game/jobs/TerminaDelegacia.h"
#include "game/navigation/ExemploGPS.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

namespace {

class PickerTest : public SceneFixture {
 protected:
  // A picker over `points` objects P0…, with `used` as its scene's used list.
  void picker(int points, const std::string& used = "[]") {
    // Notice and points start inactive, so whatever is active later was switched on by the picker.
    std::string yaml = "objects:\n  - name: Aviso\n    active: false\n";
    std::string list;
    for (int i = 0; i < points; ++i) {
      yaml += "  - name: P" + std::to_string(i) + "\n    active: false\n";
      // Three points give "P0, P1, P2"; none gives an empty list, which the test without points
      // needs.
      list += (i ? ", P" : "P") + std::to_string(i);
    }
    // The used list is pasted in as it is, so it must be a valid YAML list such as "[0, 0]".
    yaml += "  - name: Sorteio\n    components:\n      - type: AtivaTrabalhoAleatorio\n"
            "        ObjetosParaAtivar: [" + list + "]\n        ObjetosJaAtivadosIndex: " + used +
            "\n        NaoHaMaisPatrulhas: Aviso\n";
    // Every call replaces the scene and loads it again, which lets a test loop over seeds or cases
    // with a fresh picker each time.
    scenes["S"] = yaml;
    load("S");
    frames(1);
  }
  game::AtivaTrabalhoAleatorio& sorteio() { return get<game::AtivaTrabalhoAleatorio>("Sorteio"); }
  std::set<int> activePoints(int points) {
    std::set<int> on;
    for (int i = 0; i < points; ++i)
      if (active("P" + std::to_string(i))) on.insert(i);
    return on;
  }
};

TEST_F(PickerTest, EachCallSwitchesOnANewPointUntilAllAreUsedThenOnlyTheNotice) {
  for (std::uint32_t seed : {1u, 7u, 1234u}) {
    SCOPED_TRACE(seed);
    services.random.reseed(seed);
    picker(3);
    for (int call = 1; call <= 3; ++call) {
      sorteio().RandomicoVoid();
      // A repeated draw would leave the count behind the number of calls, so this also proves that
      // the second and third points are new.
      EXPECT_EQ(activePoints(3).size(), static_cast<std::size_t>(call));  // earlier points stay on
      // The index is back at -1 even after a successful draw; the point drawn is read from
      // Randomico instead.
      EXPECT_EQ(sorteio().index, -1);
      EXPECT_FALSE(active("Aviso"));
    }
    // The order depends on the seed, so the lists are compared as sets. A set would hide a point
    // entered twice, which the size check after the fourth call catches.
    EXPECT_EQ(std::set<int>(sorteio().ObjetosJaAtivadosIndex.begin(), sorteio().ObjetosJaAtivadosIndex.end()),
              (std::set<int>{0, 1, 2}));
    sorteio().RandomicoVoid();
    EXPECT_TRUE(active("Aviso"));
    EXPECT_EQ(sorteio().ObjetosJaAtivadosIndex.size(), 3u);
    EXPECT_TRUE(log.contains("Index: -1"));
  }
}

TEST_F(PickerTest, DrawsAreSpreadOverThePoints) {
  std::set<int> firsts;
  // A fair draw among four would miss a given point 40 times running about once in 100,000 (0.75
  // to the 40th), and the fixed seeds make every run the same.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    services.random.reseed(seed);
    picker(4);
    sorteio().RandomicoVoid();
    firsts.insert(sorteio().Randomico);
  }
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
}

// A used list the scene wrote by hand can hold a point twice or a number that is no point:
// the draw is over the points left all the same, and ends.
TEST_F(PickerTest, AUsedListWithRepeatsOrStrayNumbersStillLeadsToTheNotice) {
  struct Case {
    const char* used;
    int points;
    std::set<int> left;
  };
  // In each case the used list is at least as long as the list of points, yet points are left:
  // "[0, 0]" has two entries for two points but leaves 1, and "[5, -1, 1]" has three but leaves 0.
  // A picker that compared lengths would show the notice too early.
  for (const Case& c : {Case{"[0, 0]", 2, {1}}, Case{"[5, -1, 1]", 2, {0}}, Case{"[1, 1, 1]", 3, {0, 2}}}) {
    SCOPED_TRACE(c.used);
    picker(c.points, c.used);
    // One call for each point left must switch on exactly those, with no call lost on a repeat or
    // a stray number.
    for (std::size_t i = 0; i < c.left.size(); ++i) sorteio().RandomicoVoid();
    EXPECT_EQ(activePoints(c.points), c.left);
    EXPECT_FALSE(active("Aviso"));
    sorteio().RandomicoVoid();
    EXPECT_TRUE(active("Aviso"));
    EXPECT_EQ(activePoints(c.points), c.left);
  }
}

TEST_F(PickerTest, NoPointsAtAllShowsTheNoticeAndSaysSo) {
  picker(0);
  sorteio().RandomicoVoid();
  EXPECT_TRUE(active("Aviso"));
  // The log line tells a picker set up without points from one whose points are used up, as both
  // show the same notice.
  EXPECT_TRUE(log.contains(game::AtivaTrabalhoAleatorio::kNoPoints));
  EXPECT_TRUE(sorteio().ObjetosJaAtivadosIndex.empty());
}

// A point destroyed meanwhile reads as empty: it is never drawn, every call lands on a real one.
TEST_F(PickerTest, ADestroyedPointIsNoPointToDraw) {
  // A picker that ignored the destroyed points could still hit P1 by luck with one seed; eight
  // make that unlikely.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    services.random.reseed(seed);
    picker(3);
    world.destroy(at("P0"));
    world.destroy(at("P2"));
    frames(1);
    sorteio().RandomicoVoid();
    EXPECT_TRUE(active("P1"));
    // The number is the place in the full list, so P1 stays 1 although it is the only point left.
    EXPECT_EQ(sorteio().Randomico, 1);
    // P1 is now used and the two empty entries do not count as free, so the second call ends at
    // the notice.
    sorteio().RandomicoVoid();
    EXPECT_TRUE(active("Aviso"));
    EXPECT_FALSE(log.contains(game::AtivaTrabalhoAleatorio::kNoPoints));
  }
}

// A patrol point over a wide square, its check with two outcomes, the station's arrest and
// hand-over; the patrol car and another "Player" car.
constexpr const char* kPatrol = R"(objects:
  - name: Anuncios
    components: [{type: AdManager}]
  - name: Gps
    components: [{type: GPS, playerReal: Viatura, playerIcone: Viatura}]
  - name: Viatura
    position: [0, 0, -50]
    components:
      - {type: VehicleController, usePlayerInput: false, consumeFuel: false}
      - {type: Rigidbody}
    children:
      - name: Colisor
        tag: Player
        components: [{type: Collider, size: [2, 2, 4]}]
      - name: Prisioneiro
        active: false
  - name: Outro
    position: [200, 0, 0]
    components:
      - {type: VehicleController, usePlayerInput: false, consumeFuel: false}
      - {type: Rigidbody}
    children:
      - name: Colisor
        tag: Player
        components: [{type: Collider, size: [2, 2, 4]}]
  - name: Ponto
    components:
      - {type: Collider, isTrigger: true, size: [60, 4, 60]}
      - type: OffCanvasPatrulha
        Canvas1: Ponto/Ocorrencia
        Check: Ponto
        Onibus: Viatura
        LocalDesativar: Ponto/Marcador
        ColliderAtual: Ponto
        GerenciadorAnuncios: Anuncios
      - type: ChecandoOcorrencia
        Viatura: Viatura
        Empty: Ponto/Ocorrencia/Checando/Painel
        CanvasDesativar: Ponto/Ocorrencia/Checando
        Aleatorios: [Ponto/Ocorrencia/Prisao, Ponto/Ocorrencia/Alarme]
    children:
      - name: Marcador
      - name: Ocorrencia
        active: false
        children:
          - name: Checando
            children: [{name: Painel, active: false}]
          - {name: Prisao, active: false}
          - {name: Alarme, active: false}
  - name: Menu
    active: false
  - name: Delegacia
    position: [0, 0, 300]
    components:
      - {type: ExemploGPS, enabled: false, origem: Viatura, destino: Delegacia, gps: Gps}
      - {type: Collider, isTrigger: true, size: [10, 4, 10]}
      - {type: OffCanvasComVelocidade, enabled: false, Canvas1: Delegacia/Entregar, Onibus: Viatura}
      - type: AtivadoresDelegacia
        Delegacia: Delegacia
        AvisoDelegacia: Delegacia/Aviso
        Prisioneiro: Viatura/Prisioneiro
        IconeDelegacia: Delegacia/Icone
        TriggerDelegacia: Delegacia
      - type: TerminaDelegacia
        DesativaCanvas: Delegacia/Entregar
        Prisioneiro: Viatura/Prisioneiro
        AtivaCanvasPatrulha: Menu
        IconeDelegacia: Delegacia/Icone
        TriggerDelegacia: Delegacia
        GPSDelegacia: Delegacia
        TerminaDelegaciaBTN: Delegacia/Entregar/Botao
    children:
      - {name: Aviso, active: false}
      - {name: Icone, active: false}
      - name: Entregar
        active: false
        children:
          - name: Botao
            components: [{type: Button}]
)";

class PatrolPointTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["S"] = kPatrol;
    load("S");
    frames(1);
  }
  vg::VehicleController& viatura() { return get<vg::VehicleController>("Viatura"); }
  // At 60 frames a second 3.8 seconds are 228 frames; the added half rounds to the nearest frame,
  // where a plain cast could drop one.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // The two flags add up to 0, 1 or 2, so a result of 1 means exactly one outcome is showing.
  int outcomesShown() { return active("Ponto/Ocorrencia/Prisao") + active("Ponto/Ocorrencia/Alarme"); }
  // A point switches off its own trigger when it takes the car, and that is what marks it as
  // served.
  bool served() { return !get<vg::Collider>("Ponto").enabled(); }
};

TEST_F(PatrolPointTest, CrossingAtSpeedDoesNothingAndStandingStillExaminesOnceThenOneOutcome) {
  // The square reaches 30 m each way from the origin, so the car starts inside it. Half a second
  // at 10 m/s takes it some 5 m, to about z = -15, still inside: only its speed keeps the point
  // quiet.
  at("Viatura").transform().setPosition({0, 0, -20});
  for (int i = 0; i < 30; ++i) {  // 10 m/s through the square: well above 1 km/h
    viatura().setForwardSpeed(10);
    frames(1);
  }
  EXPECT_FALSE(served());
  EXPECT_FALSE(active("Ponto/Ocorrencia"));
  EXPECT_TRUE(active("Ponto/Marcador"));
  EXPECT_EQ(get<game::AdManager>("Anuncios").bannerHides(), 0);

  viatura().stop();
  frames(3);
  EXPECT_TRUE(served());
  EXPECT_TRUE(active("Ponto/Ocorrencia"));
  EXPECT_TRUE(active("Ponto/Ocorrencia/Checando/Painel"));
  EXPECT_FALSE(active("Ponto/Marcador"));
  // The car has stood there for several frames, so a count of one shows that the point reacted
  // once and not on each frame.
  EXPECT_EQ(get<game::AdManager>("Anuncios").bannerHides(), 1);
  EXPECT_EQ(outcomesShown(), 0);

  // With the three frames before, this comes to 3.85 seconds, and the next step to 4.15, so the
  // two checks close in on the 4-second mark from both sides.
  seconds(3.8f);
  EXPECT_TRUE(viatura().engineRunning);
  EXPECT_EQ(outcomesShown(), 0);
  seconds(0.3f);
  EXPECT_FALSE(viatura().engineRunning);
  EXPECT_FALSE(active("Ponto/Ocorrencia/Checando"));
  EXPECT_EQ(outcomesShown(), 1);

  // Served: standing on there with the engine started again starts nothing more.
  viatura().setEngine(true);
  // Longer than a whole check: a second one would have stopped the engine again and hidden the
  // banner a second time.
  seconds(5);
  EXPECT_TRUE(viatura().engineRunning);
  EXPECT_EQ(get<game::AdManager>("Anuncios").bannerHides(), 1);
}

TEST_F(PatrolPointTest, AnotherPlayerCarStandingStillThereServesNothing) {
  // This car carries the same "Player" tag and stands well inside the square, while the patrol car
  // waits outside at z = -50. The tag alone must not be enough.
  at("Outro").transform().setPosition({5, 0, 0});
  seconds(1);
  EXPECT_FALSE(served());
  EXPECT_FALSE(active("Ponto/Ocorrencia"));
}

TEST_F(PatrolPointTest, AnEmptyOutcomeListSaysSoAfterTheCheckAndShowsNothing) {
  get<game::ChecandoOcorrencia>("Ponto").Aleatorios.clear();
  at("Viatura").transform().setPosition({0, 0, 0});
  // Halfway through the check the car has been taken but the message must not be there yet; it
  // belongs to the moment an outcome would be chosen, past 4 seconds.
  seconds(2);
  EXPECT_TRUE(served());
  EXPECT_FALSE(log.contains(game::ChecandoOcorrencia::kNoOutcomes));
  seconds(2.2f);
  EXPECT_TRUE(log.contains(game::ChecandoOcorrencia::kNoOutcomes));
  EXPECT_EQ(outcomesShown(), 0);
  EXPECT_FALSE(viatura().engineRunning);
}

TEST_F(PatrolPointTest, TheArrestLeadsToTheStationAndTheHandOverPaysAHundredOnce) {
  // The balance is static and outlives the scene, so it is set here. Starting from 50 rather than
  // 0 shows that the pay is added: 50 + 100 = 150.
  game::DataGame::Result = 50;
  // Called directly, since the arrest in this small scene has no button of its own.
  get<game::AtivadoresDelegacia>("Delegacia").AtivaDelegacia();
  frames(1);
  EXPECT_TRUE(active("Delegacia/Aviso"));
  EXPECT_TRUE(get<game::ExemploGPS>("Delegacia").enabled());
  EXPECT_TRUE(active("Delegacia/Icone"));
  EXPECT_TRUE(active("Viatura/Prisioneiro"));
  EXPECT_TRUE(get<game::OffCanvasComVelocidade>("Delegacia").enabled());
  seconds(4.1f);
  EXPECT_FALSE(active("Delegacia/Aviso"));

  // The patrol car stands at the station: its prompt and button.
  at("Viatura").transform().setPosition({0, 0, 300});
  // The car was put there without speed, so a few frames are enough for the station's trigger to
  // notice it and open the prompt.
  frames(3);
  ASSERT_TRUE(active("Delegacia/Entregar"));
  ASSERT_TRUE(get<vg::Button>("Delegacia/Entregar/Botao").press());
  EXPECT_FLOAT_EQ(game::DataGame::Result, 150);
  EXPECT_FALSE(active("Viatura/Prisioneiro"));
  EXPECT_FALSE(active("Delegacia/Icone"));
  EXPECT_FALSE(active("Delegacia/Entregar"));
  // The prompt's component has to go off with its canvas: the car still stands in the station's
  // trigger and would open it again, which the last check after three more frames rules out.
  EXPECT_FALSE(get<game::OffCanvasComVelocidade>("Delegacia").enabled());
  EXPECT_FALSE(get<game::ExemploGPS>("Delegacia").enabled());
  EXPECT_TRUE(active("Menu"));
  // Pressed again, as a second press in the same frame would: no prisoner, no pay.
  get<game::TerminaDelegacia>("Delegacia").TerminaDelegaciaVoid();
  frames(3);
  EXPECT_FLOAT_EQ(game::DataGame::Result, 150);
  EXPECT_FALSE(active("Delegacia/Entregar"));
}

}  // namespace
