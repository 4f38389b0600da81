// The game's own cameras: orbit, follow with drag and pinch, the cab camera, the field-of-view
// slider and the step-turning buttons, and the camera switch that steps through them.
#include "game/platform/audio/AudioDistortionFilter.h"
#include "game/platform/audio/AudioLowPassFilter.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/ui/CamConfig.h"
#include "game/ui/CamConfig2.h"
#include "game/ui/CameraInt.h"
#include "game/ui/RegCamera.h"
#include "game/ui/TrocaCamera.h"
#include "tests/support/SceneFixture.h"

namespace {

using vg::Touch;

// Runs small scenes one frame of 1/60 s at a time, putting touches and axes straight into the
// input service and reading the outcome from transforms and component fields.
class CamerasTest : public SceneFixture {
 protected:
  // `objects` must be YAML list items already indented by two spaces, since it is pasted under
  // "objects:". The one frame lets the new components run before the test acts on them.
  void start(const std::string& objects) {
    scenes["C"] = "objects:\n" + objects;
    load("C");
    frames(1);
  }
  // One frame with these touches (then none are left over).
  void touchFrame(std::vector<Touch> touches) {
    services.input.setTouches(std::move(touches));
    frames(1);
  }
  // Position and delta are independent here, so a test can repeat one position with a delta of (3,
  // 60) for 200 frames and have it count as a long drag.
  static Touch touch(int finger, Touch::Phase phase, vg::Vec2 at, vg::Vec2 delta = {}, bool overUi = false) {
    Touch t;
    t.fingerId = finger;
    t.phase = phase;
    t.position = at;
    t.deltaPosition = delta;
    t.overUi = overUi;
    return t;
  }
  float yawOf(const char* path) { return at(path).transform().localEulerAngles().y; }
};

TEST_F(CamerasTest, TheOrbitZoomsBetweenItsRadiiMeasuredFromTheVehicleWhereverItStands) {
  // The second car stands far from the origin, so a radius measured from the world's origin
  // instead of from the vehicle would fail there.
  for (const vg::Vec3 car : {vg::Vec3{0, 0, 0}, vg::Vec3{300, 0, -200}}) {
    scenes["C"] = "objects:\n  - {name: Car, position: [" + std::to_string(car.x) + ", 0, " + std::to_string(car.z) +
                  "]}\n  - {name: Cam, components: [{type: CamConfig, vehicle: Car}]}\n";
    // No scene has been loaded on the first pass. The second pass replaces a running scene and
    // gets one frame more for the change to take place.
    const bool running = !world.sceneName().empty();
    load("C");
    frames(running ? 2 : 1);
    const auto radius = [&] { return vg::Vec3::distance(at("Cam").transform().position(), car); };
    // That offset is sqrt(10*10 + 20*20) = 22.4 long, so the radius is cut to 20.
    EXPECT_NEAR(radius(), 20, 1e-3);  // the start offset (0, 10, -20) is beyond the most
    services.input.setAxisOverride("Vertical", 1);
    frames(1);
    EXPECT_NEAR(radius(), 18, 1e-3);
    // At 2 a frame, ten more frames would lead from 18 to -2; the radius has to stop at 5.
    frames(10);
    EXPECT_NEAR(radius(), 5, 1e-3);
    // The zoom is released first, so that the next frame shows the turn alone.
    services.input.setAxisOverride("Vertical", 0);
    services.input.setAxisOverride("Horizontal", 1);
    const vg::Vec3 before = at("Cam").transform().position() - car;
    frames(1);
    const vg::Vec3 after = at("Cam").transform().position() - car;
    EXPECT_NEAR(radius(), 5, 1e-3);
    // Turned 5 degrees about the vertical, at the same height.
    const vg::Vec3 b{before.x, 0, before.z}, a{after.x, 0, after.z};
    // The heights were dropped from both vectors because the angle between the full offsets would
    // come out smaller than the turn about the vertical. The factor 57.29578 converts radians to
    // degrees.
    EXPECT_NEAR(std::acos(b.normalized().dot(a.normalized())) * 57.29578f, 5, 0.05f);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // Both passes share one input service, so the axis is put back before the next car is tried.
    services.input.setAxisOverride("Horizontal", 0);
  }
}

TEST_F(CamerasTest, TheFollowCameraIgnoresTouchesOnTheUiAndKeepsItsDistanceAndHeightInRange) {
  start("  - {name: Car}\n  - {name: Cam, position: [0, 2, -6], components: [{type: CamConfig2, car: Car, minDistance: 4}]}\n");
  auto& cam = get<game::CamConfig2>("Cam");
  touchFrame({touch(0, Touch::Phase::Began, {100, 100}, {}, true)});
  // This touch is no longer marked as over the UI, yet it must still be ignored: where the finger
  // went down decides for the whole drag.
  touchFrame({touch(0, Touch::Phase::Moved, {300, 100}, {200, 0})});
  EXPECT_FALSE(cam.RotPermitida);
  EXPECT_FLOAT_EQ(cam.NovaYRot, 0);
  // Lifting the finger ends the ignored drag, so the next touch with id 0 counts as a new one.
  touchFrame({touch(0, Touch::Phase::Ended, {300, 100})});
  // A drag upwards lowers the camera, never below -1.
  touchFrame({touch(0, Touch::Phase::Began, {100, 100})});
  // The 60 up drives the height to its limit, while the 3 sideways gives NovaYRot something to add
  // up.
  for (int i = 0; i < 200; ++i) touchFrame({touch(0, Touch::Phase::Moved, {100, 100}, {3, 60})});
  EXPECT_TRUE(cam.RotPermitida);
  EXPECT_FLOAT_EQ(cam.height, -1);
  EXPECT_GT(cam.NovaYRot, 0);
  // A second finger pinches: closed fingers move it away up to 20, spread ones in to minDistance.
  touchFrame({touch(0, Touch::Phase::Stationary, {100, 100}), touch(1, Touch::Phase::Began, {500, 100})});
  // Position minus delta gives where the finger was: 500 before and 300 now, so its gap to the
  // finger at 100 closes from 400 to 200 on each of these frames. The loop after it goes from 500
  // to 700 and opens the gap from 400 to 600.
  for (int i = 0; i < 100; ++i)
    touchFrame({touch(0, Touch::Phase::Stationary, {100, 100}), touch(1, Touch::Phase::Moved, {300, 100}, {-200, 0})});
  EXPECT_FLOAT_EQ(cam.distance, 20);
  for (int i = 0; i < 100; ++i)
    touchFrame({touch(0, Touch::Phase::Stationary, {100, 100}), touch(1, Touch::Phase::Moved, {700, 100}, {200, 0})});
  EXPECT_FLOAT_EQ(cam.distance, 4);
  // Behind the car at its distance, after the easing has settled.
  services.input.setTouches({});
  // Ten seconds are enough for the position to come within the 0.05 allowed below.
  frames(600);
  const vg::Vec3 p = at("Cam").transform().position();
  // The distance is a horizontal one, so the height of -1 is left out of the root.
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 4, 0.05f);
}

TEST_F(CamerasTest, TheCabCameraIsDraggedWithinItsRangeAndSwingsBackFiveSecondsAfter) {
  start("  - name: Cab\n    components: [{type: AudioSource}]\n"
        "    children: [{name: Head, components: [{type: CameraInt, Truck: Cab}]}]\n");
  auto& cab = get<game::CameraInt>("Cab/Head");
  frames(3);
  // The scene gives the cab only an AudioSource, so the filters were added by the camera. Finding
  // one of each after several frames shows that they are not added again on every frame.
  EXPECT_EQ(at("Cab").getComponents<vg::AudioLowPassFilter>().size(), 1u);
  EXPECT_FLOAT_EQ(at("Cab").getComponent<vg::AudioLowPassFilter>()->cutoffFrequency, 2500);
  EXPECT_EQ(at("Cab").getComponents<vg::AudioDistortionFilter>().size(), 1u);
  EXPECT_FLOAT_EQ(at("Cab").getComponent<vg::AudioDistortionFilter>()->distortionLevel, 0.1f);
  touchFrame({touch(0, Touch::Phase::Began, {100, 100})});
  // More drag is given than the range can take, so RotY ends exactly on its limit. The range is
  // lopsided, 50 one way and 35 the other, and the drag back lasts twice as long because it has to
  // cross all 85 degrees.
  for (int i = 0; i < 120; ++i) touchFrame({touch(0, Touch::Phase::Moved, {100, 100}, {60, 0})});
  EXPECT_FLOAT_EQ(cab.RotY, 50);
  for (int i = 0; i < 240; ++i) touchFrame({touch(0, Touch::Phase::Moved, {100, 100}, {-60, 0})});
  EXPECT_FLOAT_EQ(cab.RotY, -35);
  touchFrame({touch(0, Touch::Phase::Ended, {100, 100})});
  services.input.setTouches({});
  frames(60 * 4);
  EXPECT_FLOAT_EQ(cab.RotY, -35);  // still turned 4 seconds after
  // With the 240 frames before, this makes 310, or about 5.2 seconds: just past the five-second
  // wait, while the swing back is still under way.
  frames(70);
  EXPECT_TRUE(cab.Back);
  EXPECT_GT(cab.RotY, -35);
  const float swinging = cab.RotY;
  // A new drag stops the swing.
  touchFrame({touch(0, Touch::Phase::Began, {100, 100})});
  // A move with no delta is enough to cancel the swing, and it adds no turn of its own that would
  // blur the comparison below.
  touchFrame({touch(0, Touch::Phase::Moved, {100, 100}, {0, 0})});
  EXPECT_FALSE(cab.Back);
  const float held = cab.RotY;
  for (int i = 0; i < 30; ++i) touchFrame({touch(0, Touch::Phase::Stationary, {100, 100})});
  EXPECT_NEAR(cab.RotY, held, 1e-4);
  // The swing was rising from -35, so the held angle may not fall below the one read before the
  // touch: taking hold must not throw the view back.
  EXPECT_GT(held, swinging - 1e-3);
}

TEST_F(CamerasTest, TheCabCameraFollowsTheSteeringWithAutoRotation) {
  start("  - {name: Car, components: [{type: VehicleController, maxSteerAngle: 30}]}\n"
        "  - {name: Head, components: [{type: CameraInt, AutoRotation: true, WheelRotAux: Car, Controller: Car, QuantidadeZ: 0.5}]}\n");
  auto& car = get<vg::VehicleController>("Car");
  car.steerInput = 0.5f;  // 15 degrees at the wheels
  car.throttleInput = 1;
  // Ten seconds let the easing settle. The wheels stand at 0.5 * 30 = 15 degrees and the head
  // turns by twice that, 30; it also ends QuantidadeZ, 0.5, back along z.
  frames(600);
  EXPECT_NEAR(get<game::CameraInt>("Head").RotY, 30, 0.01f);
  EXPECT_NEAR(yawOf("Head"), 30, 0.05f);
  EXPECT_NEAR(at("Head").transform().localPosition().z, -0.5f, 1e-4);
}

TEST_F(CamerasTest, UpTurnsTheCameraAboutItsVerticalAxisAndTheSliderSetsTheLeastFieldOfView) {
  start("  - {name: Cam}\n"
        "  - {name: Up, components: [{type: Image}, {type: Button}]}\n"
        "  - {name: Dn, components: [{type: Image}, {type: Button}]}\n"
        "  - {name: Rg, components: [{type: Image}, {type: Button}]}\n"
        "  - {name: Lf, components: [{type: Image}, {type: Button}]}\n"
        "  - {name: Turn, components: [{type: RegCamera, Camera: Cam, Up: Up, Down: Dn, Right: Rg, Left: Lf}]}\n"
        "  - {name: Driving, components: [{type: VehicleCamera}]}\n"
        "  - {name: Fov, components: [{type: Slider, minValue: 40, maxValue: 90}]}\n"
        "  - {name: Link, components: [{type: ControlFOV, CameraVeiculo: Driving, FOV: Fov}]}\n");
  // The buttons are pressed between frames, so the frame length is set by hand; the steps of 2.5
  // degrees expected below are those of a press at this length.
  services.time.deltaTime = 1.0f / 60;
  get<vg::Button>("Up").press();
  const vg::Vec3 e = at("Cam").transform().localEulerAngles();
  EXPECT_NEAR(e.y, 2.5f, 1e-3);
  EXPECT_NEAR(e.x, 0, 1e-3);
  get<vg::Button>("Rg").press();
  // Rg tips the view down by 2.5 degrees, which makes forward().y -sin(2.5°), about -0.044. The
  // height of the forward vector does not depend on the turn that Up has already made.
  EXPECT_NEAR(at("Cam").transform().forward().y, -std::sin(2.5f / 57.29578f), 1e-3);
  get<vg::Slider>("Fov").setValue(70);
  // The slider's value reaches the camera through ControlFOV; 70 lies inside the slider's 40 to
  // 90, so it arrives unchanged.
  frames(1);
  EXPECT_FLOAT_EQ(get<vg::VehicleCamera>("Driving").minimumFov, 70);
}

// Three vehicles, two of them with a cab camera; the driving camera follows the one driven.
class CameraSwitchTest : public CamerasTest {
 protected:
  // Orbit and Follow start switched off and both point at CarA, so a test can tell whether the
  // switch has turned them to another car. CarC has no entry in Cabines. drive() comes last
  // because it looks up components of the loaded scene.
  void SetUp() override {
    start("  - {name: CarA, components: [{type: VehicleController}], children: [{name: Cab, active: false}]}\n"
          "  - {name: CarB, position: [100, 0, 0], components: [{type: VehicleController}],"
          " children: [{name: Cab, active: false}]}\n"
          "  - {name: CarC, position: [200, 0, 0], components: [{type: VehicleController}]}\n"
          "  - {name: Driving, components: [{type: VehicleCamera, target: CarA}]}\n"
          "  - {name: Orbit, active: false, components: [{type: CamConfig, vehicle: CarA}]}\n"
          "  - {name: Follow, active: false, components: [{type: CamConfig2, car: CarA}]}\n"
          "  - {name: Button, components: [{type: Image}, {type: Button}]}\n"
          "  - {name: Switch, components: [{type: TrocaCamera, Cameras: [Orbit, Follow], Cabines: [CarA/Cab, CarB/Cab],"
          " Veiculo: Driving, Botao: Button}]}\n");
    drive("CarA");
  }
  // The player at this car's wheel, or on foot for none.
  void drive(const std::string& car) {
    // `car` is a std::string, so this compares text and not pointers. At most one car takes the
    // player's input, and an empty name matches none; the driving camera then keeps its last
    // target.
    for (const char* c : {"CarA", "CarB", "CarC"}) get<vg::VehicleController>(c).usePlayerInput = c == car;
    if (!car.empty()) get<vg::VehicleCamera>("Driving").target = vg::ObjectRef(&at(car));
  }
  // The one of the game's cameras shown, "driving" for none.
  std::string shown() {
    std::string out;
    // Every active camera is listed, so two shown at once read "Orbit and Follow" and fail a
    // comparison with a single name.
    for (const char* c : {"Orbit", "Follow", "CarA/Cab", "CarB/Cab"})
      if (at(c).activeSelf()) out += out.empty() ? c : std::string(" and ") + c;
    return out.empty() ? "driving" : out;
  }
  void step() {
    get<vg::Button>("Button").press();
    frames(1);
  }
};

TEST_F(CameraSwitchTest, TheButtonStepsRoundTheDrivenVehicleThroughItsOwnCab) {
  const struct {
    const char* car;
    std::vector<std::string> round;
  } cases[] = {
      {"CarA", {"Orbit", "Follow", "CarA/Cab", "driving"}},
      {"CarB", {"Orbit", "Follow", "CarB/Cab", "driving"}},
      {"CarC", {"Orbit", "Follow", "driving"}},  // no cab of its own: none borrowed
  };
  // The cases share one world: each round ends at "driving", which is where the next car's round
  // has to begin.
  for (const auto& c : cases) {
    drive(c.car);
    frames(1);
    for (const std::string& camera : c.round) {
      step();
      EXPECT_EQ(shown(), camera) << c.car;
    }
    // The outside cameras turned to it.
    EXPECT_EQ(get<game::CamConfig>("Orbit").vehicle.get(), &at(c.car)) << c.car;
    EXPECT_EQ(get<game::CamConfig2>("Follow").car.get(), &at(c.car)) << c.car;
  }
}

TEST_F(CameraSwitchTest, WithoutADrivingCameraItStepsTheCamerasAsTheyStandWithNoCab) {
  // With the reference emptied, the presses go through the listed cameras even on foot, whereas
  // with a driving camera set a press on foot shows nothing new.
  get<game::TrocaCamera>("Switch").Veiculo = {};
  drive("");
  for (const char* camera : {"Orbit", "Follow", "driving"}) {
    step();
    EXPECT_EQ(shown(), camera);
  }
  EXPECT_EQ(get<game::CamConfig>("Orbit").vehicle.get(), &at("CarA"));
}

TEST_F(CameraSwitchTest, GettingOutOrIntoAnotherVehicleBringsTheDrivingCameraBack) {
  // Three presses go past Orbit and Follow to the cab, the last camera before the round returns to
  // driving.
  for (int i = 0; i < 3; ++i) step();
  ASSERT_EQ(shown(), "CarA/Cab");
  drive("");  // out of the car: the camera stays on it, parked
  frames(1);
  EXPECT_EQ(shown(), "driving");
  // -1 stands for none of the listed cameras, so the next press begins the round again at Orbit.
  EXPECT_EQ(get<game::TrocaCamera>("Switch").atual, -1);
  step();  // on foot there is nothing to step through
  EXPECT_EQ(shown(), "driving");
  drive("CarA");
  step();
  ASSERT_EQ(shown(), "Orbit");
  drive("CarB");
  frames(1);
  EXPECT_EQ(shown(), "driving");
  // The orbit turned to the new car is seen from behind it, not from where it was left.
  step();
  // CarB stands at (100, 0, 0), so this is the offset from it. The start offset (0, 10, -20) cut
  // to a radius of 20 has z of about -17.9, which is why -15 separates a view from behind from one
  // left elsewhere.
  const vg::Vec3 eye = at("Orbit").transform().position() - vg::Vec3{100, 0, 0};
  EXPECT_NEAR(eye.x, 0, 1e-3);
  EXPECT_LT(eye.z, -15);
}

}  // namespace
