#include "game/vehicles/SelectionCar.h"

#include <sstream>

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/Network.h"
#include "game/platform/Store.h"
#include "game/state/DataGame.h"
#include "game/vehicles/CheckConnection.h"

using game::DataGame;

namespace {

// The free offer of each car (car table), -1 for none.
constexpr int kOffer[14] = {-1, -1, 0, 1, 2, -1, 3, -1, 4, 5, 6, 7, 8, 9};

// A garage of fourteen cars with the given prices: models M1…M14, buy buttons C1…C14,
// notices S1…S14, drive buttons D1…D14 and free-offer slots F0…F9, each slot with its
// watcher and, inside, the button group B that the watcher shows online.
std::string garageScene(const std::vector<float>& prices) {
  std::ostringstream s;
  auto list = [&s](const char* field, const char* prefix, int from, int to) {
    s << "        " << field << ": [";
    for (int i = from; i <= to; ++i) s << (i > from ? ", " : "") << "G/" << prefix << i;
    s << "]\n";
  };
  s << "objects:\n  - name: DATA\n    tag: DATA\n    components: [{type: DataGame}]\n";
  s << "  - name: G\n    components:\n      - type: SelectionCar\n";
  s << "        BotaoProximo: G/Proximo\n        BotaoAnterior: G/Anterior\n";
  list("Veiculos", "M", 1, 14);
  list("Conexao", "F", 0, 9);
  list("BotoesComprar", "C", 1, 14);
  list("DinheiroInsuficiente", "S", 1, 14);
  list("BotaoGratis", "F", 0, 9);
  list("BotaoComeçar", "D", 1, 14);
  s << "        ValorCarros: [";
  for (std::size_t i = 0; i < prices.size(); ++i) s << (i ? ", " : "") << prices[i];
  s << "]\n        QuantidadeVeiculos: 13\n        ValorVeiculos: G/Preco\n";
  s << "    children:\n      - {name: Proximo}\n      - {name: Anterior}\n";
  s << "      - {name: Preco, components: [{type: Text}]}\n";
  for (int n = 1; n <= 14; ++n) {
    s << "      - {name: M" << n << "}\n      - {name: C" << n << "}\n";
    s << "      - {name: S" << n << ", active: false}\n      - {name: D" << n << ", active: false}\n";
  }
  for (int k = 0; k <= 9; ++k)
    s << "      - name: F" << k << "\n        active: false\n"
      << "        components: [{type: CheckConnection, enabled: false, Botoes: ./B}]\n"
      << "        children: [{name: B}]\n";
  return s.str();
}

std::vector<float> cityPrices() {
  return {0, 0, 20000, 25000, 32000, 38000, 45000, 52000, 60000, 75000, 90000, 120000, 150000, 250000};
}

class GarageTest : public SceneFixture {
 protected:
  void open(const std::vector<float>& prices = cityPrices()) {
    scenes["Cidade"] = garageScene(prices);
    load("Cidade");
    frames(1);  // the holder loads the save; the garage shows car 1
  }
  game::SelectionCar& garage() { return *at("G").getComponent<game::SelectionCar>(); }
  bool shown(const std::string& name) { return at("G/" + name).activeInHierarchy(); }
  bool freeButtonShown(int k) { return shown("F" + std::to_string(k) + "/B"); }
  bool watcherEnabled(int k) { return at("G/F" + std::to_string(k)).getComponent<game::CheckConnection>()->enabled(); }
  std::string price() { return at("G/Preco").getComponent<vg::Text>()->text; }
  void show(int index) {
    DataGame::SelectionIndexCar = index;
    frames(1);
  }
  // Which of the named family (C, D, F…) are shown, as a string of 0 and 1.
  std::string pattern(const char* prefix, int from, int to, const char* inner = "") {
    std::string out;
    for (int i = from; i <= to; ++i) out += shown(prefix + std::to_string(i) + inner) ? '1' : '0';
    return out;
  }
};

TEST_F(GarageTest, FirstLaunchShowsCarOneWithItsPriceAndBuyButtonOnly) {
  open({1500, 0, 20000, 25000, 32000, 38000, 45000, 52000, 60000, 75000, 90000, 120000, 150000, 250000});
  EXPECT_EQ(price(), "R$ 1500");
  EXPECT_EQ(pattern("M", 1, 14), "10000000000000");
  EXPECT_EQ(pattern("C", 1, 14), "10000000000000");
  EXPECT_EQ(pattern("F", 0, 9), "0000000000");
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(watcherEnabled(k)) << k;
  EXPECT_EQ(pattern("D", 1, 14), "00000000000000");
  EXPECT_FALSE(shown("Anterior"));
  EXPECT_TRUE(shown("Proximo"));
}

TEST_F(GarageTest, BrowsingMovesTheButtonsAndTheFreeOfferWithTheShownCar) {
  open();
  for (int index = 0; index <= 13; ++index) {
    show(index);
    std::string models(14, '0'), offers(10, '0');
    models[index] = '1';
    if (kOffer[index] >= 0) offers[kOffer[index]] = '1';
    EXPECT_EQ(pattern("M", 1, 14), models) << index;
    EXPECT_EQ(pattern("C", 1, 14), models) << index;
    EXPECT_EQ(pattern("F", 0, 9), offers) << index;
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(watcherEnabled(k), k == kOffer[index]) << index << " " << k;
    EXPECT_EQ(shown("Anterior"), index != 0) << index;
    EXPECT_EQ(shown("Proximo"), index != 13) << index;
  }
  // At the last car: no next button, and free offer 9 is the visible one.
  EXPECT_TRUE(freeButtonShown(9));
  garage().Anterior();
  frames(1);
  EXPECT_EQ(DataGame::SelectionIndexCar, 12);
  EXPECT_TRUE(shown("Proximo"));
  // The last index is the scene's.
  garage().QuantidadeVeiculos = 5;
  show(5);
  EXPECT_FALSE(shown("Proximo"));
}

TEST_F(GarageTest, APurchaseNeedsTheWholePriceExceptAFreeStarter) {
  struct Case {
    int car;
    float price;
    float balance;
    bool bought;
    float after;
  };
  const Case cases[] = {
      {1, 0, -500, true, -500},     // a free starter is taken whatever the balance
      {2, 0, -500, true, -500},
      {3, 0, -500, false, -500},    // other cars need the balance, even at price 0
      {3, 20000, 20000, true, 0},   // exactly the price is enough
      {3, 20000, 19999.5f, false, 19999.5f},
      {1, 100, 50, false, 50},      // a starter with a price follows the rule
      {14, 250000, 300000, true, 50000},
  };
  open();
  for (const Case& c : cases) {
    registry.resetAllStatics();
    for (int n = 1; n <= 14; ++n) at("G/S" + std::to_string(n)).setActive(false);
    garage().ValorCarros = cityPrices();
    garage().ValorCarros[c.car - 1] = c.price;
    DataGame::Result = c.balance;
    const vg::Operation* buy = garage().classInfo().findOperation("ComprarVeiculo" + std::to_string(c.car));
    ASSERT_NE(buy, nullptr) << c.car;
    buy->call(garage(), {});
    EXPECT_EQ(DataGame::Result, c.after) << c.car << " at " << c.price;
    EXPECT_EQ(DataGame::CarroFloat[c.car - 1], c.bought ? 1.0f : 0.0f) << c.car << " at " << c.price;
    EXPECT_FALSE(DataGame::Carro[c.car - 1]) << "the purchase leaves the flag to the next refresh";
    EXPECT_EQ(shown("S" + std::to_string(c.car)), !c.bought) << c.car << " at " << c.price;
    for (int n = 1; n <= 14; ++n) {
      if (n == c.car) continue;
      EXPECT_FALSE(shown("S" + std::to_string(n))) << "notice of car " << n;
    }
  }
}

TEST_F(GarageTest, ABoughtCarShowsItsDriveButtonFromTheNextFrameAndIsStored) {
  open();
  show(3);  // car 4, free offer 1
  ASSERT_TRUE(freeButtonShown(1));
  DataGame::Result = 25000;
  garage().ComprarVeiculo(4);
  EXPECT_TRUE(shown("C4")) << "nothing changes on screen before the refresh";
  frames(1);
  EXPECT_FALSE(shown("C4"));
  EXPECT_FALSE(shown("F1"));
  EXPECT_FALSE(watcherEnabled(1));
  EXPECT_TRUE(shown("D4"));
  EXPECT_TRUE(DataGame::Carro[3]);
  EXPECT_EQ(store.getFloat("Carro4", -1), 1.0f);
  EXPECT_EQ(store.getFloat("Carro3", -1), 0.0f);
  // Owned is owned: browsing away and back keeps the drive button and hides buy and offer.
  show(0);
  show(3);
  EXPECT_FALSE(shown("C4"));
  EXPECT_FALSE(shown("F1"));
  EXPECT_TRUE(shown("D4"));
}

TEST_F(GarageTest, AnOwnedCarIsNotSoldTwice) {
  open();
  show(3);
  DataGame::Result = 60000;
  garage().ComprarVeiculo(4);
  garage().ComprarVeiculo(4);  // a second press before the buy button is gone
  EXPECT_EQ(DataGame::Result, 35000.0f);
}

TEST_F(GarageTest, OwningAnotherCarHidesOnlyThatCarsFreeOffer) {
  open();
  DataGame::CarroFloat[13] = 1;  // car 14, free offer 9
  show(12);                      // car 13, free offer 8
  EXPECT_TRUE(freeButtonShown(8));
  EXPECT_TRUE(watcherEnabled(8));
  EXPECT_FALSE(shown("F9"));
  EXPECT_TRUE(shown("D14")) << "drive buttons of owned cars stay on";
}

TEST_F(GarageTest, TheFreeOfferFollowsTheConnectionWithinOneFrame) {
  open();
  show(2);  // car 3, free offer 0
  EXPECT_TRUE(freeButtonShown(0));
  services.network.reachable = false;
  frames(1);
  EXPECT_FALSE(freeButtonShown(0));
  EXPECT_TRUE(shown("F0")) << "the garage keeps the offer; its watcher hides the buttons";
  auto* watcher = at("G/F0").getComponent<game::CheckConnection>();
  EXPECT_TRUE(watcher->NotConected);
  EXPECT_FALSE(watcher->Conected);
  services.network.reachable = true;
  frames(1);
  EXPECT_TRUE(freeButtonShown(0));
  EXPECT_TRUE(watcher->Conected);
  EXPECT_FALSE(watcher->NotConected);
}

TEST_F(GarageTest, ADisabledWatcherLeavesItsButtonsAlone) {
  open();
  auto* watcher = at("G/F4").getComponent<game::CheckConnection>();
  at("G/F4").setActive(true);  // shown, but its watcher is off (car 9 is not shown)
  at("G/F4/B").setActive(true);
  at("G").setActive(false);    // the garage closed: nothing re-enables the watcher
  services.network.reachable = false;
  frames(2);
  EXPECT_FALSE(watcher->enabled());
  EXPECT_TRUE(at("G/F4/B").activeSelf());
}

TEST_F(GarageTest, ThePriceIsTheDefaultFloatText) {
  const std::pair<float, const char*> cases[] = {{25000, "R$ 25000"}, {1234.5f, "R$ 1234,5"}, {0, "R$ 0"}};
  open();
  show(5);
  for (auto [value, text] : cases) {
    garage().ValorCarros[5] = value;
    frames(1);
    EXPECT_EQ(price(), text) << value;
  }
}

TEST_F(GarageTest, AFreeOfferGrantsItsCarAsAPurchaseDoes) {
  open();
  DataGame::Result = -10;
  garage().GanharCarro(7);
  EXPECT_EQ(DataGame::CarroFloat[6], 1.0f);
  EXPECT_EQ(DataGame::Result, -10.0f);
  show(6);
  EXPECT_TRUE(shown("D7"));
  EXPECT_FALSE(shown("F3"));
  garage().GanharCarro(15);
  EXPECT_TRUE(log.contains("no garage car 15"));
  EXPECT_EQ(DataGame::CarroFloat[14], 0.0f);
}

TEST_F(GarageTest, AnIndexPastTheLastCarShowsNoModelAndKeepsRunning) {
  open();
  show(13);
  garage().Proximo();  // past the end: the next button was hidden, a script can still call it
  frames(1);
  EXPECT_EQ(pattern("M", 1, 14), "00000000000000");
  EXPECT_TRUE(shown("Anterior"));
  EXPECT_TRUE(shown("Proximo")) << "14 is not the last index";
  frames(2);
  EXPECT_EQ(errorLines("cursor 14 is outside its 14 garage cars"), 1) << "said once, not every frame";
  garage().Anterior();
  frames(1);
  EXPECT_TRUE(shown("M14"));
  garage().Proximo();
  frames(1);
  EXPECT_EQ(errorLines("cursor 14 is outside"), 2) << "said again when it leaves the list again";
}

TEST_F(GarageTest, AShortListIsReportedWhenTheGarageOpens) {
  open({0, 0, 20000});
  EXPECT_TRUE(log.contains("ValorCarros has 3 elements, the garage needs 14"));
  show(5);  // a car without a price: the old price text stays, nothing breaks
  DataGame::Result = 1e9f;
  garage().ComprarVeiculo(6);
  EXPECT_EQ(DataGame::CarroFloat[5], 0.0f);
  EXPECT_TRUE(log.contains("car 6 has no price"));
}

}  // namespace
