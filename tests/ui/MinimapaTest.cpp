// The HUD's minimap: what it follows, how far it sees, when it is drawn and when a click on
// it opens the full map.
#include "game/ui/Minimapa.h"

#include "game/platform/GameObject.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {

std::string hudScene(const std::string& minimapaFields = "") {
  return R"(objects:
  - name: Carro
    components: [{type: VehicleController, usePlayerInput: false, drag: 0, consumeFuel: false}]
  - name: Onibus
    active: false
    components: [{type: VehicleController, usePlayerInput: false}]
  - name: CameraVeiculo
    components: [{type: VehicleCamera, target: Carro}]
  - name: Personagem
    active: false
  - name: CanvasVeiculo
    components: [{type: Canvas}]
    children:
    - name: GPS
      components: [{type: Image}, {type: Button}]
  - name: GPSAberto
    active: false
  - name: Hud
    components: [{type: Canvas}]
    children:
    - name: Minimapa
      components:
      - {type: Image, raycastTarget: false}
      - type: Minimapa
        Camera: CameraVeiculo
        Personagem: Personagem
        GPS: CanvasVeiculo/GPS
        Abrir: Hud/Minimapa/Abrir
)" + minimapaFields + R"(
      children:
      - name: Abrir
        components: [{type: Image}, {type: Button}]
)";
}

class MinimapaTest : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Hud"] = hudScene();
    load("Hud");
    // What the GPS button opens, as the car's own code binds it.
    get<vg::Button>("CanvasVeiculo/GPS").onClick.addListener([this] { at("GPSAberto").setActive(true); });
    frames(1);
  }
  game::Minimapa& minimap() { return get<game::Minimapa>("Hud/Minimapa"); }
  vg::Button& abrir() { return get<vg::Button>("Hud/Minimapa/Abrir"); }
};

TEST_F(MinimapaTest, FollowsTheDrivenVehicleThenTheWalkerOnFoot) {
  EXPECT_EQ(minimap().followed(), &at("Carro"));
  ASSERT_TRUE(minimap().minimapLook().has_value());
  EXPECT_EQ(minimap().minimapLook()->target, &at("Carro"));
  // Getting out: the walker is in the scene, the driving camera put away with its target kept.
  at("Personagem").setActive(true);
  at("CameraVeiculo").setActive(false);
  EXPECT_EQ(minimap().followed(), &at("Personagem"));
  // Into a job's bus: the camera follows it and the walker leaves the scene.
  at("Onibus").setActive(true);
  at("CameraVeiculo").setActive(true);
  get<vg::VehicleCamera>("CameraVeiculo").target = vg::ObjectRef(&at("Onibus"));
  at("Personagem").setActive(false);
  EXPECT_EQ(minimap().followed(), &at("Onibus"));
  // Nothing to follow (the vehicle gone from the scene): nothing is drawn.
  at("Onibus").setActive(false);
  EXPECT_EQ(minimap().followed(), nullptr);
  EXPECT_FALSE(minimap().minimapLook().has_value());
}

TEST_F(MinimapaTest, SeesFurtherTheFasterTheCarGoesAndCloseRoundAWalker) {
  EXPECT_FLOAT_EQ(minimap().radius(), 60) << "a standing car";
  auto& car = get<vg::VehicleController>("Carro");
  car.setForwardSpeed(50 / 3.6f);
  frames(1);
  EXPECT_GT(minimap().radius(), 60);
  EXPECT_LT(minimap().radius(), 70) << "it eases out, not in one jump";
  frames(180);
  EXPECT_NEAR(minimap().radius(), 100, 1) << "half way to the widest at half its speed";
  car.setForwardSpeed(200 / 3.6f);
  frames(180);
  EXPECT_NEAR(minimap().radius(), 140, 1) << "no further than the widest above its speed";
  car.setForwardSpeed(-25 / 3.6f);  // reversing at its top speed counts as driving that fast
  frames(180);
  EXPECT_NEAR(minimap().radius(), 80, 1);
  at("Personagem").setActive(true);
  frames(180);
  EXPECT_NEAR(minimap().radius(), 35, 1);
}

// The click-taker is on only while the GPS button could be pressed and the minimap is shown;
// a click that comes between the frames that switch it finds the GPS as it is then.
TEST_F(MinimapaTest, AClickOpensTheMapOnlyWhereTheGpsButtonCouldBePressed) {
  ASSERT_TRUE(active("Hud/Minimapa/Abrir"));
  ASSERT_TRUE(abrir().press());
  EXPECT_TRUE(active("GPSAberto"));
  at("GPSAberto").setActive(false);

  struct Case {
    const char* what;
    std::function<void(bool)> make;  // false: take the GPS button away; true: put it back
  } cases[] = {
      {"the GPS button hidden (on foot, in the map)", [&](bool on) { at("CanvasVeiculo/GPS").setActive(on); }},
      {"the GPS button not interactable", [&](bool on) { get<vg::Button>("CanvasVeiculo/GPS").interactable = on; }},
      {"the GPS button's image off (the HUD hidden)", [&](bool on) { get<vg::Image>("CanvasVeiculo/GPS").setEnabled(on); }},
      {"the GPS button's canvas off (a panel has the screen)",
       [&](bool on) { get<vg::Canvas>("CanvasVeiculo").setEnabled(on); }},
      {"the minimap's own image off (the HUD hidden)",
       [&](bool on) { get<vg::Image>("Hud/Minimapa").setEnabled(on); }},
  };
  for (const Case& c : cases) {
    c.make(false);
    minimap().AbreMapa();
    EXPECT_FALSE(active("GPSAberto")) << c.what << ": a click between frames";
    frames(1);
    EXPECT_FALSE(active("Hud/Minimapa/Abrir")) << c.what;
    c.make(true);
    frames(1);
    EXPECT_TRUE(active("Hud/Minimapa/Abrir")) << c.what << ", then back";
  }
  // Hidden, it is not drawn either.
  get<vg::Image>("Hud/Minimapa").setEnabled(false);
  EXPECT_FALSE(minimap().minimapLook().has_value());
}

TEST_F(MinimapaTest, RadiiThatShowNothingAreRefusedAtLoad) {
  for (const char* field : {"raioParado", "raioRapido", "raioAPe", "velocidadeRapida"}) {
    scenes["Bad"] = hudScene(std::string("        ") + field + ": 0");
    try {
      load("Bad");  // in place of the scene loaded, at the frame's end
      frames(1);
      ADD_FAILURE() << field << " 0 loaded";
    } catch (const vg::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("field \"") + field + "\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Hud/Minimapa"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
