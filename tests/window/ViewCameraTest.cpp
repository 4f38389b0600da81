// The 3D view's camera: the driving camera's place, pulled in front of a building between
// it and the car when it asks for occlusion; on foot a camera behind the character.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "app/window/view3d/ViewCamera.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace {

class ViewCameraTest : public WindowFixture {};

constexpr const char* kCity = R"(objects:
  - name: Carro
    position: [0, 0, 0]
    components: [{type: VehicleController}]
  - name: Camera
    position: [0, 2.5, -7]
    components: [{type: VehicleCamera, target: Carro, fov: 40, minimumFov: 55}]
  - name: Parede
    position: [0, 3, -4]
    components: [{type: Collider, size: [10, 6, 1]}]
)";

}  // namespace

TEST_F(ViewCameraTest, TheDrivingCameraComesInFrontOfAWallBehindTheCar) {
  load(kCity);
  world.frame(1.0f / 60);
  app::ViewPose pose = app::viewPose(world);
  // The wall's near face is at z = -3.5: the eye stays on the car's side of it.
  EXPECT_GT(pose.eye.z, -3.5f);
  EXPECT_LT(pose.eye.z, 0.0f);
  EXPECT_FLOAT_EQ(pose.fieldOfView, 55);  // never below the minimum
  EXPECT_NEAR(pose.focus.z, 0, 1e-4f);

  // Without occlusion, or with the wall gone, the camera keeps its own place.
  at("Camera").getComponent<vg::VehicleCamera>()->occlusionCulling = false;
  pose = app::viewPose(world);
  EXPECT_LT(pose.eye.z, -6.0f);
  at("Camera").getComponent<vg::VehicleCamera>()->occlusionCulling = true;
  at("Parede").setActive(false);
  pose = app::viewPose(world);
  EXPECT_LT(pose.eye.z, -6.0f);
}

TEST_F(ViewCameraTest, OnFootTheViewFollowsTheCharacterFromBehind) {
  load(R"(objects:
  - name: Pessoa
    position: [10, 0, 10]
    rotation: [0, 90, 0]
    components: [{type: Character}]
)");
  const app::ViewPose pose = app::viewPose(world);
  // Facing +x, so the camera stands to the west, above, looking east and a little down.
  EXPECT_LT(pose.eye.x, 10.0f);
  EXPECT_GT(pose.eye.y, 1.5f);
  EXPECT_GT(pose.forward.x, 0.8f);
  EXPECT_LT(pose.forward.y, 0.0f);
}
