// The GPS view's camera, the map icons and the floating origin.
#include <gtest/gtest.h>

#include "game/navigation/GPS.h"
#include "game/navigation/BillBoardIcones.h"
#include "game/navigation/FloatingOrigin.h"
#include "game/navigation/GPSCam.h"
#include "game/platform/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace {

// Loads a small scene and checks three parts of the map view: the camera controls, the icons that
// turn to the camera, and the origin shift. A held button goes from the virtual key through
// HoldRepeat to GPSCam.GPSRight, which moves CameraGPS. Other tests call the camera operations
// directly or place objects by hand and run a single frame. The expected values rest on positions
// written in the scene text, so the two must be changed together.
class MapView : public SceneFixture {
 protected:
  void SetUp() override {
    scenes["Mapa"] = R"(
objects:
  - name: CameraGPS
    position: [0, 300, 0]
    rotation: [90, 30, 0]
  - name: CanvasGPS
    components:
      - type: GPSCam
        CamGPS: CameraGPS
    children:
      - name: Direita
        components:
          - type: VirtualKeyButton
            key: GPSDireita
          - type: HoldRepeat
            key: GPSDireita
            onHeld:
              - {target: CanvasGPS, call: GPSCam.GPSRight}
  - name: Icones
    components:
      - type: BillBoardIcones
        icones: [Icones/A, Icones/B]
        cameraMinimapa: CameraGPS
    children:
      - name: A
        position: [10, 0, 0]
      - name: B
        position: [0, 0, -40]
  - name: Origem
    components:
      - type: FloatingOrigin
        objects: [Origem, Outro]
  - name: Outro
    position: [1, 7, 1]
)";
    load("Mapa");
  }
};

TEST_F(MapView, HoldingTheRightButtonForASecondMovesTheCamera100AlongItsOwnXAtAnyFrameRate) {
  for (float fps : {20.0f, 60.0f, 144.0f}) {
    vg::Transform& cam = at("CameraGPS").transform();
    cam.setPosition({0, 300, 0});
    // The camera is turned in the scene, so its own x is not the world's, and the axis is read
    // from the transform.
    const vg::Vec3 ownX = cam.right();
    services.input.pressVirtual("GPSDireita");
    for (int i = 0; i < static_cast<int>(fps); ++i) world.frame(1 / fps);
    services.input.releaseVirtual("GPSDireita");
    // One frame runs after the release and the total must still be 100; at 20 frames a second, one
    // step too many would add 5.
    world.frame(1 / fps);
    const vg::Vec3 moved = cam.position() - vg::Vec3{0, 300, 0};
    EXPECT_NEAR((moved - ownX * 100).length(), 0, 0.01f) << fps << " frames per second";
  }
}

TEST_F(MapView, EachCameraOperationMovesAlongItsOwnAxis) {
  auto& gpsCam = *at("CanvasGPS").getComponent<game::GPSCam>();
  vg::Transform& cam = at("CameraGPS").transform();
  // Sets the frame time that the direct calls below scale by: 100 units a second for half a second
  // gives the 50 expected from each.
  world.frame(0.5f);
  struct Case {
    void (game::GPSCam::*op)();
    vg::Vec3 axis;
  };
  // The axes are in the camera's own space. With the camera pitched by 90 degrees, its own y lies
  // level across the map and its own z runs vertically.
  const Case cases[] = {{&game::GPSCam::GPSLeft, {-1, 0, 0}}, {&game::GPSCam::GPSRight, {1, 0, 0}},
                        {&game::GPSCam::GPSUp, {0, 1, 0}},    {&game::GPSCam::GPSDown, {0, -1, 0}},
                        {&game::GPSCam::GPSCima, {0, 0, 1}},  {&game::GPSCam::GPSBaixo, {0, 0, -1}}};
  for (const Case& c : cases) {
    // The camera is not put back between cases, so each move is measured from where the last one
    // ended.
    const vg::Vec3 before = cam.position();
    (gpsCam.*c.op)();
    EXPECT_NEAR((cam.position() - before - cam.rotation() * c.axis * 50).length(), 0, 1e-3f);
  }
}

TEST_F(MapView, MapIconsFaceTheMinimapCamera) {
  world.frame(1 / 60.0f);
  for (const char* path : {"Icones/A", "Icones/B"}) {
    const vg::Transform& icon = at(path).transform();
    const vg::Vec3 toCamera = (vg::Vec3{0, 300, 0} - icon.position()).normalized();
    EXPECT_NEAR((icon.forward() - toCamera).length(), 0, 1e-4f) << path;
  }
}

TEST_F(MapView, TheFloatingOriginMovesItsObjectsOnlyBeyondTheThreshold) {
  vg::Transform& own = at("Origem").transform();
  vg::Transform& other = at("Outro").transform();
  // 3 and 4 across make 5, and the height of 50 must not count, or the distance would be about
  // 50.2 and the objects would move.
  own.setPosition({3, 50, 4});  // exactly 5 across: nothing moves
  world.frame(0.02f);
  EXPECT_FLOAT_EQ(own.position().x, 3);
  EXPECT_FLOAT_EQ(other.position().x, 1);
  // Now about 5.08 across, just over the threshold. Both objects shift by -3 in x and -4.1 in z,
  // which takes Outro from (1, 7, 1) to (-2, 7, -3.1) with its height kept.
  own.setPosition({3, 0, 4.1f});
  world.frame(0.02f);
  EXPECT_NEAR(own.position().x, 0, 1e-6f);
  EXPECT_NEAR(own.position().z, 0, 1e-6f);
  EXPECT_FLOAT_EQ(other.position().x, -2);
  EXPECT_FLOAT_EQ(other.position().y, 7);
  EXPECT_NEAR(other.position().z, -3.1f, 1e-6f);
}

// The baked waypoints are records in the scene file: a fault names the record and field.
class GpsScene : public SceneFixture {};

TEST_F(GpsScene, ABrokenWaypointRecordNamesItsFileLineAndField) {
  scenes["Rua"] = R"(objects:
  - name: GPS
    components:
      - type: GPS
        playerReal: GPS
        playerIcone: GPS
        points:
          - {neighbours: [1], position: [0, 0, 0]}
          - {neighbours: [0], position: [5, 0, 0], weigth: 3}
)";
  try {
    load("Rua");
    // Reached only if loading does not throw, which would otherwise let the test pass without
    // checking anything.
    FAIL() << "the scene loaded";
  } catch (const vg::SceneError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Rua.yaml:9"), std::string::npos) << m;
    EXPECT_NE(m.find("points[1].weigth"), std::string::npos) << m;
    EXPECT_NE(m.find("no such field"), std::string::npos) << m;
  }
}

TEST_F(GpsScene, ALinkToNoWaypointIsLeftOutWithAnErrorLine) {
  scenes["Rua"] = R"(objects:
  - name: GPS
    components:
      - type: GPS
        playerReal: GPS
        playerIcone: GPS
        points:
          - {neighbours: [1, 7, -1], position: [0, 0, 0]}
          - {neighbours: [0], position: [5, 0, 0]}
)";
  load("Rua");
  const auto& graph = get<game::GPS>("GPS").pontos;
  // With two waypoints only 0 and 1 are valid, so 7 and -1 are dropped, one from each side of the
  // range, and the link to 1 stays. The size check is fatal because the next line reads the first
  // link.
  ASSERT_EQ(graph.next(0).size(), 1u);
  EXPECT_EQ(graph.next(0)[0], 1u);
  EXPECT_TRUE(log.contains("GPS waypoint 0 links to 7, which is not a waypoint"));
  EXPECT_TRUE(log.contains("GPS waypoint 0 links to -1"));
}

}  // namespace
