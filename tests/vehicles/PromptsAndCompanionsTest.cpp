// The vehicle and shop prompts, the enter-vehicle button, the muddy patch, the start-up
// wheels and the gate that puts a place's icon back.
#include "game/places/ActivateButtonCharacter.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/vehicles/AtivaRodaInicio.h"
#include "game/vehicles/IconAuto.h"
#include "game/vehicles/Vehicle_Wheel.h"

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace {

// Triggers along the z axis; a car ("Player") and a walker ("Personagem") start far away.
class PromptsTest : public SceneFixture {
 protected:
  PromptsTest() {
    scenes["Cidade"] = R"(objects:
  - name: Assets
    active: false
    children:
      - {name: Tyre, components: [{type: Material, mainTexture: clean}]}
  - name: Car
    position: [100, 0, 0]
    components:
      - {type: Rigidbody}
      - {type: AtivaRodaInicio, RodasCarro: [Car/W0, Car/W1, Car/W2, Car/W3]}
    children:
      - {name: Body, tag: Player, components: [{type: Collider}]}
      - {name: W0, active: false}
      - {name: W1, active: false}
      - {name: W2, active: false}
      - {name: W3, active: false}
  - name: Walker
    tag: Personagem
    position: [-100, 0, 0]
    components: [{type: Rigidbody}, {type: Collider}]
  - name: Place
    position: [0, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvas, Canvas1: Place/Canvas}
    children:
      - {name: Canvas, active: false}
      - {name: Icon, active: false}
  - name: Shop
    position: [0, 0, 10]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvasPERSON, Canvas1: Shop/Canvas, AudioComercio: Shop/Hello}
    children:
      - {name: Canvas, active: false}
      - {name: Hello, components: [{type: AudioSource}]}
  - name: Door
    position: [0, 0, 20]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: ActivateButtonCharacter, EntrarVeiculo: Door/Button, Botao: Door/Button}
    children:
      - {name: Button, active: false, components: [{type: Image, enabled: false}]}
  - name: Mud
    position: [0, 0, 30]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: Vehicle_Wheel, RodaSuja: pneu_sujo, Roda: Assets/Tyre}
  - name: Gate
    position: [0, 0, 40]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: IconAuto, Icone: Place/Icon, Colisor: Place, Trigger: Place}
)";
    load("Cidade");
  }
  // Moves the object and runs one frame with a physics step in it (1/60 s frames: the first
  // step of a fresh accumulator comes in the second frame, then most frames have one).
  void moveTo(const char* who, float z) {
    at(who).transform().setPosition({0, 0, z});
    frames(2);
  }
};

TEST_F(PromptsTest, AVehiclePromptFollowsTheCarAndIgnoresTheWalker) {
  frames(1);
  auto& prompt = *at("Place").getComponent<game::OffCanvas>();
  moveTo("Walker", 0);
  EXPECT_FALSE(prompt.ToDentro);
  EXPECT_FALSE(active("Place/Canvas"));
  moveTo("Car", 0);
  EXPECT_TRUE(prompt.ToDentro);
  EXPECT_TRUE(active("Place/Canvas"));
  // Hidden by someone else: shown again the next frame while the car is inside.
  at("Place/Canvas").setActive(false);
  frames(1);
  EXPECT_TRUE(active("Place/Canvas"));
  // Disabled: the contacts still count, the canvas stays as it was.
  prompt.setEnabled(false);
  moveTo("Car", 100);
  EXPECT_FALSE(prompt.ToDentro);
  EXPECT_TRUE(active("Place/Canvas"));
  prompt.setEnabled(true);
  frames(1);
  EXPECT_FALSE(active("Place/Canvas"));
}

TEST_F(PromptsTest, AShopGreetsOnEveryEntryOfTheWalkerOnly) {
  frames(1);
  auto& hello = *at("Shop/Hello").getComponent<vg::AudioSource>();
  moveTo("Car", 10);
  EXPECT_EQ(hello.timesPlayed(), 0);
  EXPECT_FALSE(active("Shop/Canvas"));
  moveTo("Car", 100);
  moveTo("Walker", 10);
  EXPECT_TRUE(active("Shop/Canvas"));
  moveTo("Walker", -100);
  EXPECT_FALSE(active("Shop/Canvas"));
  moveTo("Walker", 10);
  EXPECT_EQ(hello.timesPlayed(), 2);
}

TEST_F(PromptsTest, TheEnterButtonShowsOnTheContactItself) {
  frames(1);
  at("Walker").transform().setPosition({0, 0, 20});
  // Run frames one by one until a physics step has happened: the button must show in the
  // same frame as the contact, with no per-frame step in between.
  auto& door = *at("Door").getComponent<game::ActivateButtonCharacter>();
  while (!door.ToDentro) {
    EXPECT_FALSE(active("Door/Button"));
    frames(1);
  }
  EXPECT_TRUE(active("Door/Button"));
  EXPECT_TRUE(at("Door/Button").getComponent<vg::Image>()->enabled());
  moveTo("Walker", -100);
  EXPECT_FALSE(active("Door/Button"));
  EXPECT_FALSE(at("Door/Button").getComponent<vg::Image>()->enabled());
}

TEST_F(PromptsTest, WheelsGoOnAtTheStartAndComeOutOfTheMudDirty) {
  frames(1);
  for (const char* w : {"Car/W0", "Car/W1", "Car/W2", "Car/W3"}) EXPECT_TRUE(active(w)) << w;
  auto& tyre = *at("Assets/Tyre").getComponent<vg::Material>();
  moveTo("Walker", 30);
  EXPECT_EQ(tyre.mainTexture, "clean");
  moveTo("Car", 30);
  EXPECT_EQ(tyre.mainTexture, "pneu_sujo");
  EXPECT_TRUE(at("Mud").getComponent<game::Vehicle_Wheel>()->ToDentro);
}

TEST_F(PromptsTest, TheGatePutsThePlacesIconColliderAndPromptBack) {
  frames(1);
  auto& prompt = *at("Place").getComponent<game::OffCanvas>();
  prompt.setEnabled(false);
  moveTo("Walker", 40);
  EXPECT_FALSE(active("Place/Icon"));
  moveTo("Car", 40);
  EXPECT_TRUE(active("Place/Icon"));
  EXPECT_TRUE(active("Place"));
  EXPECT_TRUE(prompt.enabled());
}

}  // namespace
