// A stop serves the bus once it stands still inside, on the stop sensor only; the last stop
// hands the bus on to the line's end on every stay until the line is paid.
#include "game/jobs/PontoDeOnibus.h"
#include "game/jobs/UltimoPonto.h"
#include "tests/jobs/BusLineFixture.h"

namespace {

class BusStopTest : public BusLineFixture {
 protected:
  game::PontoDeOnibus& stop() {
    auto& s = wire<game::PontoDeOnibus>("Ponto", {{"QtdPassageiros", "\"PASSAGEIROS: 2\""}, {"TriggerAtual", "Ponto"}});
    s.ColliderAtual = at("Ponto").getComponent<vg::Collider>();
    // The next stop's component and the one to switch off, as a line chains them.
    s.TriggerProximo = &at("Ponto.PessoasProximoPonto").addComponent<game::PontoDeOnibus>();
    s.TriggerProximo->setEnabled(false);
    s.TriggerAtual->setEnabled(true);
    s.Ativar->setEnabled(false);
    s.PontoAtual->setEnabled(true);
    s.ProximoPonto->setEnabled(false);
    s.TxtQtdPassageiros->text = "PASSAGEIROS: 9";
    for (const char* shown : {"Ponto.PessoasNoPonto", "Ponto.PortaParada", "Ponto.IconePonto"}) at(shown).setActive(true);
    for (const char* hidden : {"Ponto.PessoasEntrandoNoOnibus", "Ponto.PathsPessoas", "Ponto.PortaAbre",
                               "Ponto.PortaFecha", "Ponto.IconeProximoPonto", "Ponto.PessoasProximoPonto"})
      at(hidden).setActive(false);
    return s;
  }
  bool served(game::PontoDeOnibus& s) { return !s.ColliderAtual->enabled(); }
};

TEST_F(BusStopTest, TheBusIsServedOnlyStandingBelowOneKmhAndOnlyOnce) {
  auto& s = stop();
  auto& car = bus("Ponto.Onibus");
  struct Case {
    float kmh;
    bool serves;
  };
  for (const Case c : {Case{3, false}, Case{1.0f, false}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.kmh);
    standIn(car, c.kmh);
    frames(3);
    EXPECT_EQ(served(s), c.serves);
  }
  EXPECT_GE(logLines("Speed: 3"), 1);
  EXPECT_GE(logLines("Speed: 1"), 1) << "every stay is logged, served or not";

  EXPECT_EQ(s.TxtQtdPassageiros->text, "PASSAGEIROS: 2");
  for (const char* shown : {"Ponto.PessoasProximoPonto", "Ponto.PessoasEntrandoNoOnibus", "Ponto.PathsPessoas",
                            "Ponto.PortaAbre", "Ponto.IconeProximoPonto"})
    EXPECT_TRUE(active(shown)) << shown;
  for (const char* hidden : {"Ponto.PessoasNoPonto", "Ponto.PortaParada", "Ponto.PortaFecha", "Ponto.IconePonto"})
    EXPECT_FALSE(active(hidden)) << hidden;
  EXPECT_EQ(s.SoundPortaAbre->timesPlayed(), 1);
  EXPECT_FALSE(s.PontoAtual->enabled());
  EXPECT_TRUE(s.ProximoPonto->enabled());
  EXPECT_TRUE(s.TriggerProximo->enabled());
  EXPECT_TRUE(s.Ativar->enabled());

  // Standing on: the collider is off, so nothing happens again.
  s.TxtQtdPassageiros->text = "changed since";
  car.setForwardSpeed(0);
  frames(30);
  EXPECT_EQ(s.TxtQtdPassageiros->text, "changed since");
  EXPECT_EQ(s.SoundPortaAbre->timesPlayed(), 1);
}

TEST_F(BusStopTest, OnlyTheStopSensorCountsAndLeavingClosesTheDoor) {
  auto& s = stop();
  vg::GameObject& car = body("Carro", "Player");
  car.transform().setPosition({0, 0, 0});
  frames(4);
  EXPECT_FALSE(served(s));
  EXPECT_EQ(logLines("Speed: "), 0);

  // A bus that rolls through is heard leaving; a served stop's collider is off, so the bus
  // leaves it without a word and the boarding walkers close the door behind them.
  auto& bus = this->bus("Ponto.Onibus");
  at("Ponto.PortaAbre").setActive(true);
  at("Ponto.PathsPessoas").setActive(true);
  standIn(bus, 5);
  frames(4);
  ASSERT_FALSE(served(s));
  bus.transform().setPosition({0, 0, 40});
  frames(4);
  EXPECT_FALSE(s.TriggerAtual->enabled());
  EXPECT_FALSE(active("Ponto.PortaAbre"));
  EXPECT_TRUE(active("Ponto.PortaFecha"));
  EXPECT_FALSE(active("Ponto.PathsPessoas"));
}

TEST_F(BusStopTest, ReArmedAServedStopServesAgain) {
  auto& s = stop();
  auto& car = bus("Ponto.Onibus");
  standIn(car, 0);
  frames(4);
  ASSERT_TRUE(served(s));
  car.transform().setPosition({0, 0, 40});
  frames(4);
  s.rearmar();
  EXPECT_TRUE(s.ColliderAtual->enabled());
  EXPECT_FALSE(active("Ponto.PessoasEntrandoNoOnibus"));
  EXPECT_TRUE(active("Ponto.PortaParada"));
  s.TxtQtdPassageiros->text = "";
  standIn(car, 0);
  frames(4);
  EXPECT_TRUE(served(s));
  EXPECT_EQ(s.TxtQtdPassageiros->text, "PASSAGEIROS: 2");
  EXPECT_EQ(s.SoundPortaAbre->timesPlayed(), 2);
}

class LastStopTest : public BusLineFixture {
 protected:
  game::UltimoPonto& last() {
    auto& u = wire<game::UltimoPonto>("Ultimo", {{"QtdPassageiros", "\"PASSAGEIROS: 0\""}});
    // One alighting walker with one waypoint, waiting to be released.
    vg::GameObject& walker = world.createObject("Desce");
    auto& d = walker.addComponent<game::DesceBus>();
    d.setEnabled(false);
    u.Passageiros[0] = &d;
    u.TriggerTerminaGaragem->setEnabled(false);
    u.ProximoPonto->setEnabled(false);
    at("Ultimo.IconePonto").setActive(true);
    at("Ultimo.IconeProximoPonto").setActive(false);
    return u;
  }
};

TEST_F(LastStopTest, StandingStillSwitchesTheLineEndOnAndReleasesTheWalkersEveryStayUntilDisarmed) {
  auto& u = last();
  auto& car = bus("Ultimo.Onibus");
  standIn(car, 2);
  frames(3);
  EXPECT_FALSE(u.TriggerTerminaGaragem->enabled()) << "rolling through";

  standIn(car, 0.5f);
  frames(3);
  EXPECT_TRUE(u.TriggerTerminaGaragem->enabled());
  EXPECT_TRUE(u.ProximoPonto->enabled());
  EXPECT_FALSE(u.PontoAtual->enabled());
  EXPECT_FALSE(active("Ultimo.IconePonto"));
  EXPECT_TRUE(active("Ultimo.IconeProximoPonto"));
  EXPECT_TRUE(u.Passageiros[0]->enabled());
  EXPECT_EQ(u.TxtQtdPassageiros->text, "PASSAGEIROS: 0");
  // Every stay repeats the steps; the second one changes nothing the first did not.
  u.TxtQtdPassageiros->text = "X";
  frames(2);
  EXPECT_EQ(u.TxtQtdPassageiros->text, "PASSAGEIROS: 0");

  // Paid: standing here again switches nothing on.
  u.desarmar();
  u.TriggerTerminaGaragem->setEnabled(false);
  frames(3);
  EXPECT_FALSE(u.TriggerTerminaGaragem->enabled());
  u.rearmar();
  frames(2);
  EXPECT_TRUE(u.TriggerTerminaGaragem->enabled());
}

}  // namespace
