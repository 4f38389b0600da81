/*
 * Steps a six-car display through its two buttons and checks which model is active, where the
 * camera stands and which button remains. The scene is loaded afresh for each test, and a press or
 * index change is followed by a frame before models or camera are read. The shown car is held in
 * the static CarrosIndex, so a test can set it directly and it survives a scene load.
 */
#include "game/vehicles/Concessionaria.h"

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"

using game::Concessionaria;

namespace {

// QuantiaCarros is the last index, 5, not the number of cars, 6. The camera starts at none of the
// six viewpoints, so a match proves that it was moved.
const char* kDealership = R"(
objects:
  - name: Loja
    position: [100, 0, 50]
    components:
      - type: Concessionaria
        Veiculos: [Loja/V0, Loja/V1, Loja/V2, Loja/V3, Loja/V4, Loja/V5]
        PosiçõesCamera: [[0, 2, -5], [4, 2, -5], [8, 2, -5], [12, 2, -5], [16, 2, -5], [20, 2, -5]]
        QuantiaCarros: 5
        BotaoAnteriorCarro: Loja/Anterior
        BotaoProximoCarro: Loja/Proximo
        CameraVehicle: Loja/Camera
    children:
      - {name: V0}
      - {name: V1}
      - {name: V2}
      - {name: V3}
      - {name: V4}
      - {name: V5}
      - {name: Camera, position: [-1, -1, -1]}
      - {name: Anterior, components: [{type: Button}]}
      - {name: Proximo, components: [{type: Button}]}
)";

class DealershipTest : public SceneFixture {
 protected:
  DealershipTest() {
    scenes["Cidade"] = kDealership;
    load("Cidade");
    frames(1);
  }
  bool shown(const std::string& name) { return at("Loja/" + name).activeSelf(); }
  std::string models() {
    std::string out;
    for (int i = 0; i < 6; ++i) out += shown("V" + std::to_string(i)) ? '1' : '0';
    return out;
  }
  void press(const std::string& name) {
    // A failed assertion returns from this helper only: the frame is skipped, but the calling test
    // goes on.
    ASSERT_TRUE(at("Loja/" + name).getComponent<vg::Button>()->press()) << name;
    frames(1);
  }
  vg::Vec3 camera() { return at("Loja/Camera").transform().localPosition(); }
};

TEST_F(DealershipTest, TheButtonsStepThroughTheCarsAndTheCameraFollows) {
  EXPECT_EQ(models(), "100000");
  EXPECT_FALSE(shown("Anterior"));
  EXPECT_TRUE(shown("Proximo"));
  EXPECT_EQ(camera(), (vg::Vec3{0, 2, -5}));
  for (int i = 1; i <= 5; ++i) press("Proximo");
  EXPECT_EQ(Concessionaria::CarrosIndex, 5);
  EXPECT_EQ(models(), "000001");
  EXPECT_EQ(camera(), (vg::Vec3{20, 2, -5})) << "a local position, under the dealership";
  EXPECT_FALSE(shown("Proximo"));
  EXPECT_TRUE(shown("Anterior"));
  press("Anterior");
  EXPECT_EQ(models(), "000010");
  EXPECT_EQ(camera(), (vg::Vec3{16, 2, -5}));
}

TEST_F(DealershipTest, OutsideTheSixViewpointsTheCameraStaysAndNothingIsShown) {
  Concessionaria::CarrosIndex = 5;
  frames(1);
  // Called directly because the button is hidden at index 5; the index becomes 6, which has no
  // model and no viewpoint.
  at("Loja").getComponent<Concessionaria>()->Proximo();
  frames(1);
  EXPECT_EQ(models(), "000000");
  EXPECT_EQ(camera(), (vg::Vec3{20, 2, -5}));
  Concessionaria::CarrosIndex = -1;
  frames(3);
  EXPECT_EQ(camera(), (vg::Vec3{20, 2, -5}));
  EXPECT_TRUE(shown("Anterior"));
  EXPECT_EQ(errorLines("cursor -1 is outside its 6 display cars"), 1) << "said once, not every frame";
}

TEST_F(DealershipTest, TheIndexOutlivesTheSceneButNotARestart) {
  press("Proximo");
  press("Proximo");
  load("Cidade");  // at the end of the next frame, as a scene change is
  // The first frame completes the load, the second lets the new scene show index 2.
  frames(2);
  EXPECT_EQ(models(), "001000") << "kept across scene loads";
  registry.resetAllStatics();
  EXPECT_EQ(Concessionaria::CarrosIndex, 0);
}

}  // namespace
