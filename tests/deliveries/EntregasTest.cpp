// The nineteen contracts in the default city, pressed as a player presses them: each finish
// button ends its own contract once and pays its own fee, and the destinations that two
// suppliers serve show the running contract's pair alone.
#include <gtest/gtest.h>

#include <string>

#include "app/session/Session.h"
#include "game/deliveries/Entregas.h"
#include "game/navigation/GPS.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/state/DataGame.h"

namespace {

using namespace game::entregas;

// Opens directly in the city instead of the menu and plays one frame before a test touches the
// contracts. The session owns the world, so e_ is a borrowed pointer, valid only as long as
// session_ lives.
class EntregasTest : public ::testing::Test {
 protected:
  EntregasTest() {
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    options.startScene = "Cidade";
    session_ = std::make_unique<app::Session>(options);
    session_->start();
    session_->frame(1.0f / 60);
    e_ = session_->world().findObjectOfType<game::Entregas>(true);
  }
  // Throws on a missing path, so a renamed scene object fails the test with its path instead of
  // through a null reference.
  vg::GameObject& at(const std::string& path) {
    vg::GameObject* o = session_->world().findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  game::Entregas& e() { return *e_; }
  std::unique_ptr<app::Session> session_;
  game::Entregas* e_ = nullptr;
};

// Every contract is started and finished twice in one session, first by its plain button and then
// by its doubled one. The second pass also shows that a finished contract can be started again.
TEST_F(EntregasTest, EachFinishButtonEndsItsOwnContractOnceAndPaysItsOwnFee) {
  ASSERT_NE(e_, nullptr);
  EXPECT_FALSE(session_->store().hasKey(game::Entregas::kTripsKey));
  for (std::size_t c = 0; c < kContracts.size(); ++c) {
    for (const bool doubled : {false, true}) {
      SCOPED_TRACE(std::string(kContracts[c].start) + (doubled ? " doubled" : " plain"));
      const ContractRow& row = kContracts[c];
      const DestinationRefs& dest = e().destinations[row.destination];
      const FeeRow& fee = kFees[game::entregas::fee(row.fee)];
      e().contracts[c].button->onClick.invoke();
      EXPECT_TRUE(dest.finishTrigger->enabled());
      EXPECT_TRUE(dest.gps->enabled());
      EXPECT_TRUE(e().cargos[row.cargo].car->activeSelf());
      EXPECT_TRUE(e().cargos[row.cargo].trailer->activeSelf());
      // Where two suppliers serve the destination, only this contract's pair shows.
      for (std::size_t o = 0; o < kContracts.size(); ++o)
        if (o != c && kContracts[o].destination == row.destination) {
          EXPECT_FALSE(e().contracts[o].plain->gameObject().activeSelf()) << kContracts[o].plain;
          EXPECT_FALSE(e().contracts[o].doubled->gameObject().activeSelf()) << kContracts[o].doubled;
        }
      EXPECT_TRUE(e().contracts[c].plain->gameObject().activeSelf());
      // The balance is static and keeps growing over the contracts, so only the difference made by
      // this press is compared. A contract with a fee of 600 must add 600 when plain and 1200 when
      // doubled.
      const float before = game::DataGame::Result;
      (doubled ? e().contracts[c].doubled : e().contracts[c].plain)->onClick.invoke();
      EXPECT_FLOAT_EQ(game::DataGame::Result - before, static_cast<float>(doubled ? 2 * row.fee : row.fee));
      EXPECT_EQ(e().TextDinheiroRecebido->text, doubled ? fee.textDoubled : fee.text);
      EXPECT_FALSE(dest.finishTrigger->enabled());
      EXPECT_FALSE(dest.notice->enabled());
      EXPECT_FALSE(dest.gps->enabled());
      EXPECT_FALSE(dest.marker->activeSelf());
      EXPECT_FALSE(e().cargos[row.cargo].car->activeSelf());
      EXPECT_FALSE(e().cargos[row.cargo].trailer->activeSelf());
      // At a shared destination the finish must hide the buttons of all its contracts, the one
      // just ended included. Destinations with a single supplier are left out of this check.
      if (contractsTo(row.destination) > 1)
        for (std::size_t o = 0; o < kContracts.size(); ++o)
          if (kContracts[o].destination == row.destination) {
            EXPECT_FALSE(e().contracts[o].plain->gameObject().activeSelf());
            EXPECT_FALSE(e().contracts[o].doubled->gameObject().activeSelf());
          }
    }
  }
  // Written at every finish, never changed: the counter it was read as.
  ASSERT_TRUE(session_->store().hasKey(game::Entregas::kTripsKey));
  // The default of -1 differs from the expected 0, so a value that could not be read would not
  // pass as the counter.
  EXPECT_EQ(session_->store().getInt(game::Entregas::kTripsKey, -1), 0);
}

// For each destination, the waypoint nearest to its target must lie within 1 unit of it, and the
// route loaded from the player's car must end at that same waypoint. A target moved off the graph
// fails the first check even if a route is still found.
TEST_F(EntregasTest, EveryDestinationStandsOnTheRoadsAndIsRoutedToFromTheGarage) {
  for (std::size_t d = 0; d < kDestinations.size(); ++d) {
    SCOPED_TRACE(kDestinations[d].gps);
    game::ExemploGPS& target = *e().destinations[d].gps;
    ASSERT_EQ(target.origem.get(), &at("CarroJogador"));
    game::GPS& gps = *target.gps;
    const vg::Vec3 place = target.destino->transform().position();
    const int nearest = gps.FindNearestPoint(place);
    EXPECT_LT((gps.waypointPosition(nearest) - place).length(), 1.0f) << "a destination off the road graph";
    // Fills the route that the next checks read. The ASSERT on an empty route must stay ahead of
    // back(), which is undefined on an empty container.
    target.LoadGPS();
    EXPECT_TRUE(gps.gpsAtivado);
    ASSERT_FALSE(gps.rota.empty());
    EXPECT_EQ(gps.rota.back(), nearest);
    // The on-foot finish stands beside the road, a few steps from where the car stops.
    const float walk = (e().destinations[d].finishTrigger->transform().position() - place).length();
    EXPECT_GT(walk, 7.0f);
    EXPECT_LT(walk, 20.0f);
  }
}

// Contract numbers count from 1 and the arrays from 0, so contract 15 is index 14 and contract 9
// is index 8. Both finish at the same shop, and swapping their pairs would let one contract's
// button stand in for the other's.
TEST_F(EntregasTest, TheCornerShopsPairsAreTheSceneObjectsItNames) {
  // Contract 15 finishes through FreteMercado2 / FreteMercado22, contract 9 through the others.
  EXPECT_EQ(&at("Entregas/Destinos/Mercadinho/Finalizar/TerminaMercadinhoo"), e().contracts[14].pairPlain.get());
  EXPECT_EQ(&at("Entregas/Destinos/Mercadinho/Finalizar/TerminaMercadinhoo2Dobrado"), e().contracts[8].pairDoubled.get());
  EXPECT_STREQ(kContracts[14].pairPlain, "FreteMercado2");
  EXPECT_EQ(kContracts[14].fee, 600);
}

// Checks each of the five suppliers by path after both calls, so one left out of either switch is
// named in the failure.
TEST_F(EntregasTest, AJobSwitchesTheSuppliersOffAndBackOn) {
  auto* job = session_->world().findObjectOfType<game::JobPointsOfInterest>(true);
  ASSERT_NE(job, nullptr);
  job->SwitchOff();
  for (const char* s : {"Correios", "Gas", "Mercado", "MaterialConstrucao", "Porto"})
    EXPECT_FALSE(at(std::string("Fornecedores/") + s).activeSelf()) << s;
  job->SwitchOn();
  for (const char* s : {"Correios", "Gas", "Mercado", "MaterialConstrucao", "Porto"})
    EXPECT_TRUE(at(std::string("Fornecedores/") + s).activeSelf()) << s;
}

// Tries the coupling with the trailer hidden but near, shown but too far, and shown and near, so
// each refusal has a single cause.
TEST_F(EntregasTest, TheHitchCouplesOnlyAShownTrailerWithinReach) {
  auto* hitch = at("CarroJogador/Engate").getComponent<vg::TrailerCoupling>();
  ASSERT_NE(hitch, nullptr);
  vg::GameObject& trailer = at("Carretinha");
  const vg::Vec3 h = hitch->transform().position();
  // The limit is the hitch's length plus its reach, measured from the hitch. This spot is 0.1
  // inside it, so distance cannot be the reason for the refusal.
  trailer.transform().setPosition(h + vg::Vec3{0, 0, hitch->length + hitch->reach - 0.1f});
  hitch->Engatar();
  EXPECT_FALSE(hitch->hitched()) << "a trailer not bought is not shown and cannot be hitched";
  trailer.setActive(true);
  // Now 0.1 beyond the limit with the trailer shown, so only the distance can refuse it.
  trailer.transform().setPosition(h + vg::Vec3{0, 0, hitch->length + hitch->reach + 0.1f});
  hitch->Engatar();
  EXPECT_FALSE(hitch->hitched());
  trailer.transform().setPosition(h + vg::Vec3{0, 0, hitch->length + hitch->reach - 0.1f});
  hitch->Engatar();
  EXPECT_TRUE(hitch->hitched());
  // The same call works as a toggle: with a trailer coupled, it lets go.
  hitch->Engatar();
  EXPECT_FALSE(hitch->hitched());
  // After release the joint is tied to the EngateLivre object rather than left empty, so a null
  // connectedBody is not the sign of a free hitch.
  EXPECT_EQ(hitch->connectedBody.get(), &at("EngateLivre"));
}

}  // namespace
