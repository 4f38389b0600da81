// The map follows the player: what the driving camera follows, else the character on foot.
#include "app/window/WorldDrawing.h"

#include "WindowFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace {

class PlayerFocus : public WindowFixture {
 protected:
  PlayerFocus() {
    load(R"(objects:
  - name: Carro
    position: [40, 0, -10]
    components: [{type: VehicleController}]
  - name: Camera
    components: [{type: VehicleCamera, target: Carro}]
  - name: Pedestre
    active: false
    position: [5, 0, 5]
    components: [{type: Character}]
)");
  }
};

TEST_F(PlayerFocus, TheDrivenCarThenTheCharacterOnFoot) {
  EXPECT_EQ(app::playerFocus(world), &at("Carro"));
  // Out of the car: the driving camera is off and the character is in the scene.
  at("Camera").setActive(false);
  EXPECT_EQ(app::playerFocus(world), nullptr);
  at("Pedestre").setActive(true);
  EXPECT_EQ(app::playerFocus(world), &at("Pedestre"));
}

TEST_F(PlayerFocus, AClickChoosesTheObjectDrawnNearest) {
  app::TopDownCamera camera;
  camera.centreOn({40, 0, -10});  // the car in the middle of a 1280 x 720 view
  EXPECT_EQ(app::objectNear(world, camera, {645, 362}), &at("Carro"));
  EXPECT_EQ(app::objectNear(world, camera, {700, 360}), nullptr) << "too far from anything";
  // Pedestre is hidden: it is not drawn, so it cannot be chosen.
  const app::ScreenPoint walker = camera.toScreen({5, 0, 5});
  EXPECT_EQ(app::objectNear(world, camera, walker), nullptr);
}

TEST(TopDownCameraFollow, ADragStopsFollowingUntilAskedAgain) {
  app::TopDownCamera camera;
  EXPECT_TRUE(camera.following());
  camera.centreOn({40, 0, -10});
  EXPECT_FLOAT_EQ(camera.toScreen({40, 0, -10}).x, 640);
  camera.drag(10, 0);
  EXPECT_FALSE(camera.following());
  camera.follow(true);
  EXPECT_TRUE(camera.following());
}

}  // namespace
