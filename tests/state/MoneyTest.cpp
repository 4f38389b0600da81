/*
 * Checks the path of the balance from the DataGame::Result static to the HUD text and to the store
 * entry "Dinheiro". The tests change Result directly, through the component's methods or by key,
 * then run a frame, since the component does its showing and storing in the frame. It needs an
 * active HUD object for that.
 */
#include "game/state/Dinheiro.h"

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/state/DataGame.h"

using game::DataGame;

namespace {

class MoneyTest : public SceneFixture {
 protected:
  // Loading here gives each test a started scene whose first frame is already over.
  MoneyTest() {
    scenes["Cidade"] = R"(
objects:
  - name: DATA
    tag: DATA
    components:
      - type: DataGame
  - name: HUD
    components:
      - type: Dinheiro
        MoneyUI: HUD/MoneyUI
    children:
      - name: MoneyUI
        components:
          - type: Text
)";
    load("Cidade");
    frames(1);
  }
  std::string shown() { return at("HUD/MoneyUI").getComponent<vg::Text>()->text; }
  game::Dinheiro& money() { return *at("HUD").getComponent<game::Dinheiro>(); }
};

TEST_F(MoneyTest, TheDisplayShowsTheBalanceInReais) {
  // 0.6 shows as 1, so the amount is rounded, not cut. Dots group the thousands, and the minus
  // goes before the currency sign.
  const std::pair<float, const char*> cases[] = {
      {0, "R$ 0"}, {0.6f, "R$ 1"}, {1500, "R$ 1.500"}, {-200, "-R$ 200"}, {25000000, "R$ 25.000.000"}};
  for (auto [balance, text] : cases) {
    DataGame::Result = balance;
    frames(1);
    EXPECT_EQ(shown(), text) << balance;
  }
}

TEST_F(MoneyTest, EveryChangeReachesTheStoreOneFrameLater) {
  DataGame::Result = 100;
  money().Paga300();
  EXPECT_EQ(DataGame::Result, -200.0f);
  frames(1);
  EXPECT_EQ(store.getFloat("Dinheiro"), -200.0f);
  money().DinheiroADSGame();
  money().Youtubers();
  frames(1);
  // From -200 the two calls together add 5000300; one frame stores their sum.
  EXPECT_EQ(store.getFloat("Dinheiro"), 5000100.0f);
}

TEST_F(MoneyTest, TheTestKeysAddAndTakeInOneFrame) {
  services.input.press(vg::Key::E);
  services.input.press(vg::Key::T);
  frames(1);
  // Both keys count in the same frame, leaving the net of the two amounts.
  EXPECT_EQ(DataGame::Result, -910000.0f);
  frames(1);  // held, not pressed again
  EXPECT_EQ(DataGame::Result, -910000.0f);
  EXPECT_EQ(store.getFloat("Dinheiro"), -910000.0f);
}

TEST_F(MoneyTest, TheBalanceIsNotWrittenWhileTheHudIsHidden) {
  at("HUD").setActive(false);
  DataGame::Result = 42;
  frames(1);
  // Still the zero seeded at load: 42 waits in the static until the HUD is active again.
  EXPECT_EQ(store.getFloat("Dinheiro"), 0.0f);
  at("HUD").setActive(true);
  frames(1);
  EXPECT_EQ(store.getFloat("Dinheiro"), 42.0f);
}

// Written only on a change, so a write by anyone else is a change too: the next frame ends
// with the balance shown and stored again.
TEST_F(MoneyTest, ATextOrStoreEntryWrittenOverIsPutRightTheNextFrame) {
  DataGame::Result = 1500;
  frames(1);
  at("HUD/MoneyUI").getComponent<vg::Text>()->text = "R$ 9";
  store.setFloat("Dinheiro", 9);
  frames(1);
  EXPECT_EQ(shown(), "R$ 1.500");
  EXPECT_EQ(store.getFloat("Dinheiro"), 1500.0f);
}

}  // namespace
