// The proximity prompts: when a canvas shows and hides, which player object each one answers
// to, what a disabled prompt keeps, the speed test of the stopping prompt, the workshop's
// culling, the animated sign and the enter/exit button's side.
#include <string>
#include <vector>

#include "game/places/ActivateButtonCharacter.h"
#include "game/places/AjustePositionEnter.h"
#include "game/places/OffCanvas.h"
#include "game/places/OffCanvasAnim.h"
#include "game/places/OffCanvasComVelocidade.h"
#include "game/places/OffCanvasOficina.h"
#include "game/places/OffCanvasPERSON.h"
#include "game/platform/GameObject.h"
#include "game/platform/render/Animator.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {

// One trigger per prompt kind along the x axis; a car ("Player") and a walker ("Personagem")
// start far away and are moved in and out.
class PromptsTest : public SceneFixture {
 protected:
  PromptsTest() {
    scenes["Cidade"] = R"(objects:
  - name: Car
    position: [0, 0, 500]
    components:
      - {type: VehicleController, drag: 0, usePlayerInput: false, consumeFuel: false}
      - {type: Rigidbody}
    children:
      - {name: Body, tag: Player, components: [{type: Collider}]}
  - name: Walker
    tag: Personagem
    position: [0, 0, -500]
    components: [{type: Rigidbody}, {type: Collider}]
  - name: DrivingCamera
    components: [{type: VehicleCamera}]
  - name: Vehicle
    position: [0, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvas, Canvas1: Vehicle/Canvas}
    children: [{name: Canvas, active: false}]
  - name: Shop
    position: [20, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvasPERSON, Canvas1: Shop/Canvas, AudioComercio: Shop/Hello}
    children:
      - {name: Canvas, active: false}
      - {name: Hello, components: [{type: AudioSource}]}
  - name: Stop
    position: [40, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [30, 4, 4]}
      - {type: OffCanvasComVelocidade, Canvas1: Stop/Canvas, Onibus: Car}
    children: [{name: Canvas, active: false}]
  - name: Workshop
    position: [80, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvasOficina, Canvas1: Workshop/Canvas, CameraVeiculo: DrivingCamera}
    children: [{name: Canvas, active: false}]
  - name: Sign
    position: [100, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: OffCanvasAnim, Anim: Sign/Turning}
    children: [{name: Turning, components: [{type: Animator, enabled: false}]}]
  - name: Door
    position: [120, 0, 0]
    components:
      - {type: Collider, isTrigger: true, size: [4, 4, 4]}
      - {type: ActivateButtonCharacter, EntrarVeiculo: Door/Button, Botao: Door/Button}
    children:
      - {name: Button, active: false, components: [{type: Image, enabled: false}]}
  - name: Settings
    components:
      - {type: AjustePositionEnter, EntrarSair: Settings/EnterExit, PosLadoEsq: Settings/Left, PosLadoDir: Settings/Right}
    children:
      - {name: EnterExit, components: [{type: RectTransform, anchoredPosition: [-63, -168]}]}
      - {name: Left, components: [{type: Button}]}
      - {name: Right, components: [{type: Button}]}
)";
    load("Cidade");
    frames(1);
  }
  void place(const char* who, float x) {
    at(who).transform().setPosition({x, 0, 0});
  }
  void away(const char* who) { at(who).transform().setPosition({0, 0, who[0] == 'C' ? 500.0f : -500.0f}); }
  // Frames until the flag changes, at most a second's worth; returns how many ran.
  int framesUntil(const bool& flag, bool wanted) {
    for (int n = 1; n <= 60; ++n) {
      frames(1);
      if (flag == wanted) return n;
    }
    return -1;
  }
  vg::VehicleController& car() { return get<vg::VehicleController>("Car"); }
};

TEST_F(PromptsTest, TheCanvasFollowsTheFlagFromTheFrameOfTheNotificationOn) {
  auto& prompt = get<game::OffCanvas>("Vehicle");
  place("Car", 0);
  // Frame by frame: the canvas is shown at the end of the very frame whose physics step
  // noticed the car, and not a frame earlier.
  for (int n = 0; n < 60 && !prompt.ToDentro; ++n) {
    EXPECT_FALSE(active("Vehicle/Canvas"));
    frames(1);
  }
  ASSERT_TRUE(prompt.ToDentro);
  EXPECT_TRUE(active("Vehicle/Canvas"));
  away("Car");
  for (int n = 0; n < 60 && prompt.ToDentro; ++n) {
    EXPECT_TRUE(active("Vehicle/Canvas"));
    frames(1);
  }
  ASSERT_FALSE(prompt.ToDentro);
  EXPECT_FALSE(active("Vehicle/Canvas"));
}

// Each prompt answers to one tag; the other player object changes nothing.
TEST_F(PromptsTest, TheOtherPlayerObjectChangesNothing) {
  struct Case {
    const char* prompt;
    float x;
    const char* wrong;
    const char* right;
    const bool* flag;
  };
  const std::vector<Case> cases = {
      {"Vehicle", 0, "Walker", "Car", &get<game::OffCanvas>("Vehicle").ToDentro},
      {"Shop", 20, "Car", "Walker", &get<game::OffCanvasPERSON>("Shop").ToDentro},
      {"Stop", 40, "Walker", "Car", &get<game::OffCanvasComVelocidade>("Stop").ToDentro},
      {"Workshop", 80, "Walker", "Car", &get<game::OffCanvasOficina>("Workshop").ToDentro},
      {"Sign", 100, "Car", "Walker", &get<game::OffCanvasAnim>("Sign").ToDentro},
      {"Door", 120, "Car", "Walker", &get<game::ActivateButtonCharacter>("Door").ToDentro},
  };
  for (const Case& c : cases) {
    place(c.wrong, c.x);
    frames(6);
    EXPECT_FALSE(*c.flag) << c.prompt << " answered " << c.wrong;
    away(c.wrong);
    place(c.right, c.x);
    EXPECT_GT(framesUntil(*c.flag, true), 0) << c.prompt << " missed " << c.right;
    away(c.right);
    EXPECT_GT(framesUntil(*c.flag, false), 0) << c.prompt;
  }
  EXPECT_EQ(get<vg::AudioSource>("Shop/Hello").timesPlayed(), 1);
}

TEST_F(PromptsTest, ADisabledPromptHearsTheContactsButFreezesItsCanvas) {
  auto& prompt = get<game::OffCanvasPERSON>("Shop");
  place("Walker", 20);
  framesUntil(prompt.ToDentro, true);
  ASSERT_TRUE(active("Shop/Canvas"));
  prompt.setEnabled(false);
  away("Walker");
  EXPECT_GT(framesUntil(prompt.ToDentro, false), 0);
  frames(3);
  EXPECT_TRUE(active("Shop/Canvas"));  // left showing
  // Back in while disabled: the greeting still plays, the flag follows.
  place("Walker", 20);
  EXPECT_GT(framesUntil(prompt.ToDentro, true), 0);
  EXPECT_EQ(get<vg::AudioSource>("Shop/Hello").timesPlayed(), 2);
  away("Walker");
  framesUntil(prompt.ToDentro, false);
  prompt.setEnabled(true);
  frames(1);
  EXPECT_FALSE(active("Shop/Canvas"));  // caught up at once
}

TEST_F(PromptsTest, TheStoppingPromptWaitsForStrictlyBelowOneAndThenHolds) {
  auto& prompt = get<game::OffCanvasComVelocidade>("Stop");
  // Rolling in at 30 km/h and braking inside the 30 m long trigger.
  at("Car").transform().setPosition({27, 0, 0});
  at("Car").transform().setEulerAngles({0, 90, 0});
  car().setForwardSpeed(30 / 3.6f);
  car().brakeInput = 0.3f;
  // Braking only slows the car, so while it still goes 1 km/h or more at the end of a frame,
  // no stay notice of that frame can have seen it below 1.
  while (car().speed() >= 1) {
    ASSERT_FALSE(prompt.ToDentro) << "shown at " << car().speed() << " km/h";
    frames(1);
    ASSERT_LT(at("Car").transform().position().x, 55.0f) << "the car left the trigger";
  }
  frames(3);
  EXPECT_TRUE(prompt.ToDentro);
  EXPECT_TRUE(active("Stop/Canvas"));
  // Driving off inside keeps it shown until the car leaves.
  car().brakeInput = 0;
  car().setForwardSpeed(10);
  frames(3);
  EXPECT_TRUE(active("Stop/Canvas"));
  away("Car");
  framesUntil(prompt.ToDentro, false);
  EXPECT_FALSE(active("Stop/Canvas"));
}

TEST_F(PromptsTest, ACarStandingAtExactlyOneShowsNoStopPrompt) {
  car().setForwardSpeed(1 / 3.6f);
  float v = 1 / 3.6f;
  while (car().speed() < 1) car().setForwardSpeed(v = std::nextafter(v, 1.0f));
  ASSERT_EQ(car().speed(), 1.0f);
  place("Car", 40);  // with no drag it keeps exactly 1, a few centimetres a frame
  frames(20);
  EXPECT_FALSE(get<game::OffCanvasComVelocidade>("Stop").ToDentro);
}

TEST_F(PromptsTest, TheWorkshopSeesInsideWhileTheCarIsIn) {
  auto& camera = get<vg::VehicleCamera>("DrivingCamera");
  EXPECT_TRUE(camera.occlusionCulling);
  place("Car", 80);
  framesUntil(get<game::OffCanvasOficina>("Workshop").ToDentro, true);
  EXPECT_FALSE(camera.occlusionCulling);
  EXPECT_TRUE(active("Workshop/Canvas"));
  away("Car");
  framesUntil(get<game::OffCanvasOficina>("Workshop").ToDentro, false);
  EXPECT_TRUE(camera.occlusionCulling);
}

TEST_F(PromptsTest, TheSignTurnsWhileTheWalkerIsNear) {
  auto& turning = get<vg::Animator>("Sign/Turning");
  place("Walker", 100);
  framesUntil(get<game::OffCanvasAnim>("Sign").ToDentro, true);
  EXPECT_TRUE(turning.enabled());
  away("Walker");
  framesUntil(get<game::OffCanvasAnim>("Sign").ToDentro, false);
  EXPECT_FALSE(turning.enabled());
}

TEST_F(PromptsTest, TheEnterExitButtonMovesSides) {
  auto& rect = get<vg::RectTransform>("Settings/EnterExit");
  ASSERT_TRUE(get<vg::Button>("Settings/Left").press());
  ASSERT_TRUE(get<vg::Button>("Settings/Left").press());
  EXPECT_EQ(rect.anchoredPosition, (vg::Vec2{-402, -168}));
  ASSERT_TRUE(get<vg::Button>("Settings/Right").press());
  EXPECT_EQ(rect.anchoredPosition, (vg::Vec2{-63, -168}));
}

}  // namespace
