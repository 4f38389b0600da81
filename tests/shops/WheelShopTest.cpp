// The wheel shop's faults: browsing past either end, a stored browse index outside the
// catalogue (no preview, one warning), and two model copies over one menu, of which only
// the driven car's model acts.
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/shops/Loja_Rodas.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

namespace {

// A menu of four previews (with their display models), buy, choose and browse buttons, and
// a car with five wheel sets of four; the base shop and the SW4's copy both stand over it.
std::string wheelShopScene() {
  std::string s = "objects:\n  - {name: DATA, components: [{type: DataGame}]}\n  - name: Menu\n    children:\n";
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    s += "      - {name: Previa" + n + ", active: false, components: [{type: Renderer}]}\n";
    s += "      - {name: Comprar" + n + ", active: false, components: [{type: Button}]}\n";
    s += "      - {name: Usar" + n + ", active: false, components: [{type: Button}]}\n";
  }
  s += "      - {name: Originais, active: false, components: [{type: Button}]}\n"
       "      - {name: Aviso, active: false}\n      - {name: Anterior}\n      - {name: Proximo}\n"
       "  - name: Carro\n    children:\n";
  const char* sets[] = {"Originais", "Esportiva1", "Esportiva2", "Orbital", "BBS"};
  for (const char* set : sets)
    for (int w = 0; w < 4; ++w)
      s += "      - {name: " + std::string(set) + std::to_string(w) +
           (set == sets[0] ? "}\n" : ", active: false}\n");
  const auto list = [](const std::string& prefix) {
    std::string l = "[";
    for (int i = 0; i < 4; ++i) l += (i ? ", " : "") + prefix + std::to_string(i);
    return l + "]";
  };
  const auto shop = [&](const std::string& name, const std::string& type) {
    std::string c = "  - name: " + name + "\n    components:\n      - type: " + type + "\n";
    c += "        DinheiroInsuficienteRodas: Menu/Aviso\n";
    c += "        RodasVeiculo: " + list("Menu/Previa") + "\n";
    c += "        BotoesComprar: " + list("Menu/Comprar") + "\n";
    c += "        BotaoEscolher: " + list("Menu/Usar") + "\n";
    c += "        BotaoAnterior: Menu/Anterior\n        BotaoProximo: Menu/Proximo\n";
    const char* fields[] = {"RodasOriginais", "RodaEsportiva1", "RodaEsportiva2", "RodaOrbital", "RodaBBS"};
    for (int k = 0; k < 5; ++k) c += "        " + std::string(fields[k]) + ": " + list("Carro/" + std::string(sets[k])) + "\n";
    const char* displays[] = {"Esportiva1Estatica", "Esportiva2Estatica", "OrbitalEstatica", "BBSEstatica"};
    for (int i = 0; i < 4; ++i) c += "        " + std::string(displays[i]) + ": Menu/Previa" + std::to_string(i) + "\n";
    const char* fits[] = {"AtivaRodasOriginais", "AtivaRodaEsportiva1", "AtivaRodaEsportiva2", "AtivaOrbital",
                          "AtivaBBS"};
    c += "        AtivaRodasOriginais: Menu/Originais\n";
    for (int i = 1; i < 5; ++i) c += "        " + std::string(fits[i]) + ": Menu/Usar" + std::to_string(i - 1) + "\n";
    return c;
  };
  return s + shop("Base", "Loja_Rodas") + shop("SW4", "Loja_RodasSW4");
}

class WheelShopTest : public SceneFixture {
 protected:
  WheelShopTest() { scenes["Cidade"] = wheelShopScene(); }
  int previewsShown() {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += active("Menu/Previa" + std::to_string(i));
    return n;
  }
  int cursorWarnings() { return errorLines("Loja_Rodas: the cursor"); }
  game::Loja_Rodas& base() { return get<game::Loja_Rodas>("Base"); }
};

TEST_F(WheelShopTest, BrowsingStopsAtBothEndsEvenForPressesInOneFrame) {
  load("Cidade");
  frames(1);
  base().Anterior();
  base().Anterior();
  frames(1);
  EXPECT_EQ(game::DataGame::RodasIndex[0], 0);
  EXPECT_FALSE(active("Menu/Anterior"));
  for (int press = 0; press < 6; ++press) base().Proximo();
  frames(1);
  EXPECT_EQ(game::DataGame::RodasIndex[0], 3);
  EXPECT_TRUE(active("Menu/Previa3"));
  EXPECT_TRUE(active("Menu/Comprar3"));
  EXPECT_FALSE(active("Menu/Proximo"));
  EXPECT_EQ(cursorWarnings(), 0);
}

TEST_F(WheelShopTest, AStoredBrowseIndexOutsideTheCatalogueShowsNoPreviewAndWarnsOnce) {
  for (int stored : {7, -2}) {
    registry.resetAllStatics();
    const int before = cursorWarnings();
    store.setInt("WheelTransform", stored);
    load("Cidade");
    frames(5);
    EXPECT_EQ(previewsShown(), 0) << stored;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(active("Menu/Comprar" + std::to_string(i))) << stored;
    EXPECT_EQ(cursorWarnings() - before, 1) << stored;
    // The browse buttons bring it back into the catalogue, at the end it left.
    if (stored > 3) base().Anterior(); else base().Proximo();
    frames(1);
    EXPECT_EQ(game::DataGame::RodasIndex[0], stored > 3 ? 3 : 0) << stored;
    EXPECT_EQ(previewsShown(), 1) << stored;
    EXPECT_EQ(cursorWarnings() - before, 1) << stored;
  }
}

TEST_F(WheelShopTest, OnlyTheCopyOfTheDrivenCarsModelActsOnTheSharedMenu) {
  // The garage's thirteenth car is the SW4.
  load("Cidade");
  game::DataGame::SelectionIndexCar = 12;
  game::DataGame::Result = 10000;
  frames(1);
  base().Proximo();                                     // the base shop is not the driven car's
  get<game::Loja_Rodas>("SW4").Proximo();
  frames(1);
  EXPECT_EQ(game::DataGame::RodasIndex[0], 0);
  EXPECT_EQ(game::DataGame::RodasIndex[5], 1);
  EXPECT_TRUE(active("Menu/Previa1"));                  // the SW4's cursor is what shows
  base().Comprar(2);
  EXPECT_EQ(game::DataGame::Result, 10000);
  get<game::Loja_Rodas>("SW4").Comprar(2);
  EXPECT_EQ(game::DataGame::Result, 10000 - 2200);
  frames(1);
  EXPECT_EQ(store.getFloat("Roda2SW4"), 1);
  EXPECT_EQ(store.getFloat("Roda2"), 0);
  EXPECT_FALSE(game::DataGame::Roda[0][1]);
  // A fit button pressed once fits once: only the SW4's copy answers it.
  ASSERT_TRUE(get<vg::Button>("Menu/Usar1").press());
  EXPECT_TRUE(active("Carro/Esportiva20"));
  EXPECT_FALSE(active("Carro/Originais0"));
  EXPECT_EQ(store.getInt("RodasEstiloSW4"), 2);
  EXPECT_FALSE(store.hasKey("RodasEstilo"));
  // The driven car changes to a base model: the SW4's copy stops, the base one takes over.
  game::DataGame::SelectionIndexCar = 0;
  frames(1);
  EXPECT_TRUE(active("Menu/Previa0"));
  EXPECT_FALSE(active("Menu/Previa1"));
}

// The shop sets its menu and the store only when something changed, so what others change
// in between must count as a change: a preview shown by someone else, the store's entry
// written over, a purchase (in the store before the next frame, so a kill loses none).
TEST_F(WheelShopTest, WhatOthersChangeIsPutRightAndAPurchaseIsStoredAtOnce) {
  load("Cidade");
  game::DataGame::Result = 10000;
  frames(2);
  ASSERT_TRUE(active("Menu/Previa0"));
  base().Comprar(3);
  EXPECT_EQ(store.getFloat("Roda3"), 1) << "stored at the purchase";
  frames(1);
  EXPECT_TRUE(active("Menu/Usar2"));
  at("Menu/Previa2").setActive(true);
  at("Menu/Usar2").setActive(false);
  store.setFloat("Roda3", 0);
  frames(1);
  EXPECT_FALSE(active("Menu/Previa2"));
  EXPECT_TRUE(active("Menu/Usar2"));
  EXPECT_EQ(store.getFloat("Roda3"), 1);
  // The browse index moved by anyone else (a script's set static) shows the new item.
  game::DataGame::RodasIndex[0] = 1;
  frames(1);
  EXPECT_TRUE(active("Menu/Previa1"));
  EXPECT_FALSE(active("Menu/Previa0"));
}

TEST_F(WheelShopTest, TheFittedStyleComesBackOnlyWhenItIsOneTheModelOwns) {
  struct Case {
    int stored;
    float bbsOwned;
    bool fitted;
    const char* warning;
  };
  const Case cases[] = {{4, 1, true, nullptr},
                        {4, 0, false, "a wheel this model does not own"},
                        {9, 1, false, "is not one of the 5 styles"},
                        {-1, 1, false, "is not one of the 5 styles"}};
  for (const Case& c : cases) {
    registry.resetAllStatics();
    store.setInt("RodasEstilo", c.stored);
    store.setFloat("Roda4", c.bbsOwned);
    const auto warnings = [&] {
      int n = 0;
      for (const vg::Log::Line& line : log.lines())
        n += c.warning && line.text.find(c.warning) != std::string::npos;
      return n;
    };
    const int before = warnings();
    load("Cidade");
    frames(2);  // a scene loaded over another starts on the next frame
    EXPECT_EQ(active("Carro/BBS0"), c.fitted) << c.stored;
    EXPECT_EQ(active("Carro/BBS3"), c.fitted) << c.stored;
    EXPECT_EQ(warnings() - before, c.warning ? 1 : 0) << c.stored;
  }
}

}  // namespace
