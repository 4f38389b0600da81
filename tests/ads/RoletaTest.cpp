/*
 * Checks a prize wheel in a scene assembled from text: how an angle maps to a sector, which
 * settings are refused at load, and one seeded spin from the press to the payment. Each test feeds
 * its own wheel and body fields into the same template. The spin test derives the expected prize
 * from the body's final rotation, so the resting angle, the balance and the displayed text must
 * all agree.
 */
#include "game/ads/Roleta.h"

#include "game/platform/GameObject.h"
#include "game/platform/ui/WheelFace.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

using game::DataGame;

namespace {

// Both arguments are pasted in at an indent of twelve spaces. An argument with several fields must
// bring its own line breaks and the same indent, as two of the refused cases do.
std::string wheelScene(const std::string& roleta, const std::string& body = "inertia: 1") {
  return R"(
objects:
  - name: DATA
    components:
      - type: DataGame
  - name: Tela
    children:
      - name: Roda
        components:
          - type: RectTransform
          - type: Rigidbody2D
            )" + body + R"(
          - type: AudioSource
            clip: tique
          - type: WheelFace
          - type: Roleta
            textoResultado: Tela/Resultado
            girarRoletaBtn: Tela/Girar
            VaiproMenu: Tela/Menu
            Ganhoumoney: Tela/Som
            )" + roleta + R"(
      - name: Resultado
        components:
          - type: Text
      - name: Girar
      - name: Menu
        active: false
      - name: Som
        components:
          - type: AudioSource
            clip: moedas
)";
}

constexpr const char* kPrizes = "premios: [100, 200, 300, 400, 500, 600, 700, 800]";

class RoletaTest : public SceneFixture {
 protected:
  game::Roleta& wheel() { return get<game::Roleta>("Tela/Roda"); }
};

TEST_F(RoletaTest, TheSectorUnderThePointerIsReadOnWholeTurns) {
  scenes["S"] = wheelScene(kPrizes);
  load("S");
  // Eight sectors of 45 degrees are centred on multiples of 45, so sector 0 runs from 337.5 up to
  // but not including 22.5. 750 is two turns plus 30 and gives sector 1; -30 equals 330 and gives
  // 7.
  const std::pair<float, int> cases[] = {{10, 0},  {30, 1},     {350, 0},   {22.4f, 0}, {22.5f, 1}, {337.4f, 7},
                                         {337.5f, 0}, {720 + 30, 1}, {-10, 0}, {-30, 7},  {180, 4}};
  for (auto [angle, sector] : cases) EXPECT_EQ(wheel().sectorAt(angle), sector) << angle;
}

TEST_F(RoletaTest, AWheelThatCannotPayEverySectorOrTurnIsRefusedAtLoad) {
  struct Case {
    std::string roleta, body, named;
  } cases[] = {
      {"premios: [100, 200]", "inertia: 1", "field \"premios\": one prize per sector: 8 sectors, 2 prizes"},
      {"numeroItensRoleta: 0\n            premios: [1]", "inertia: 1", "field \"numeroItensRoleta\""},
      {"numeroItensRoleta: 361\n            premios: [1]", "inertia: 1", "field \"numeroItensRoleta\""},
      {kPrizes, "inertia: 0", "component Rigidbody2D, field \"inertia\""},
  };
  for (const Case& c : cases) {
    scenes["S"] = wheelScene(c.roleta, c.body);
    try {
      load("S");
      // Reached only if load did not throw. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.roleta << " / " << c.body << " loaded";
    } catch (const vg::SceneError& e) {
      // The message must name the faulty field, and the next check wants the object's path too, so
      // that a scene author can find the mistake.
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("object \"Tela/Roda\""), std::string::npos) << e.what();
    }
  }
}

TEST_F(RoletaTest, ASpinTicksStopsAndPaysItsSectorOnceWithItsText) {
  scenes["S"] = wheelScene(kPrizes);
  // A fixed seed set before the load keeps the spin repeatable.
  services.random.reseed(11);
  load("S");
  frames(3);
  EXPECT_EQ(DataGame::Result, 0) << "nothing is paid before a spin";
  EXPECT_EQ(get<vg::WheelFace>("Tela/Roda").labels.size(), 8u);
  wheel().GirarRoleta();
  EXPECT_FALSE(active("Tela/Girar"));
  EXPECT_FALSE(active("Tela/Resultado"));
  frames(1);
  EXPECT_EQ(DataGame::Result, 0);
  int seconds = 0;
  // Each pass runs 60 frames, one second of play. The limit of 60 passes ends the test if the
  // wheel never stops.
  while (!wheel().paid() && seconds < 60) {
    frames(60);
    ++seconds;
  }
  ASSERT_TRUE(wheel().paid());
  EXPECT_GE(seconds, 4) << "a spin of several seconds";
  EXPECT_LE(seconds, 20);
  const int sector = wheel().resultadoFinal;
  EXPECT_EQ(sector, wheel().sectorAt(get<vg::Rigidbody2D>("Tela/Roda").rotation()));
  // Matches the prize list, where sector 3 holds 400, which is (3 + 1) * 100.
  const int prize = (sector + 1) * 100;
  EXPECT_EQ(DataGame::Result, prize);
  EXPECT_EQ(get<vg::Text>("Tela/Resultado").text, "VOCÊ GANHOU: " + std::to_string(prize) + "R$");
  EXPECT_TRUE(active("Tela/Resultado"));
  EXPECT_TRUE(active("Tela/Menu"));
  EXPECT_FALSE(active("Tela/Girar"));
  // More than eight ticks on an eight-sector wheel means it went past a full turn.
  EXPECT_GT(get<vg::AudioSource>("Tela/Roda").timesPlayed(), 8) << "a tick at every sector passed";
  EXPECT_EQ(get<vg::AudioSource>("Tela/Som").timesPlayed(), 1);
  // Five more seconds at rest must not trigger a second payment.
  frames(300);
  EXPECT_EQ(DataGame::Result, prize) << "paid once";
}

}  // namespace
