// The hospital's bill: paying from the pass-out screen parks the car at the hospital, puts
// the player on foot beside it with the HUD back, fills the bar and charges 2000.
#include "game/needs/SistemaHospital.h"
#include "tests/vehicles/CarFixture.h"

using game::DataGame;

namespace {

class HospitalTest : public cartest::CarFixture {
 protected:
  void startDriving() {
    start("", R"(  - name: Game
  - name: PassedOut
    children:
      - {name: Pay, components: [{type: Button}]}
  - {name: Bar, components: [{type: Slider, value: 0.01}]}
  - name: Hospital
    components:
      - {type: SistemaHospital, PosHospital: [200, 0, 50], Rotacao: [0, 90, 0], Carro: Car, CanvasHospital: PassedOut,
         PagarHospital: PassedOut/Pay, BarraFome: Bar, PosPersonagemHospital: [205, 0, 50], PersonagemExterno: Walker,
         PersonagemInterno: Car/Driver/Body, CameraVeiculo: Car/Camera, CanvasVeiculo: HUD/Controls,
         GameCanvas: Game, CanvasPersonagem: Car/FootHud}
)");
    at("Game").setActive(false);  // as passing out leaves it
    car().setForwardSpeed(15);
  }
};

TEST_F(HospitalTest, PayingParksTheCarAndPutsThePlayerOnFootBesideIt) {
  startDriving();
  DataGame::Result = 500;
  ASSERT_TRUE(get<vg::Button>("PassedOut/Pay").press());
  EXPECT_FLOAT_EQ(DataGame::Result, -1500);
  EXPECT_FLOAT_EQ(get<vg::Slider>("Bar").value(), 1);
  EXPECT_FALSE(active("PassedOut"));
  EXPECT_TRUE(active("Game"));
  EXPECT_TRUE(active("Car/FootHud"));
  EXPECT_FALSE(active("Car/Camera"));
  EXPECT_FALSE(active("HUD/Controls"));
  EXPECT_FALSE(get<vg::Renderer>("Car/Driver/Body").enabled());
  EXPECT_TRUE(active("Walker"));
  EXPECT_NEAR(at("Walker").transform().position().x, 205, 1e-3);
  // Parked: standing, and deaf to the keys, where it was put.
  EXPECT_FALSE(car().usePlayerInput);
  frames(30);
  EXPECT_EQ(car().speed(), 0);
  EXPECT_NEAR(at("Car").transform().position().x, 200, 1e-3);
  EXPECT_NEAR(at("Car").transform().eulerAngles().y, 90, 1e-2);
  // Getting back in gives the car back to the player.
  functions().EntrarVeiculo();
  EXPECT_TRUE(car().usePlayerInput);
}

}  // namespace

namespace {

TEST_F(HospitalTest, OnFootTheCarIsFetchedToTheCarParkAndStillAnswersOnceBoardedAgain) {
  startDriving();
  functions().SairVeiculo();
  at("Walker").transform().setPosition({-50, 0, 0});
  ASSERT_TRUE(get<vg::Button>("PassedOut/Pay").press());
  EXPECT_NEAR(at("Car").transform().position().x, 200, 1e-3);
  EXPECT_NEAR(at("Walker").transform().position().x, 205, 1e-3);
  EXPECT_FALSE(car().usePlayerInput);
  functions().EntrarVeiculo();
  EXPECT_TRUE(car().usePlayerInput);
}

}  // namespace
