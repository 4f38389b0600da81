// The right-hand column's buttons that belong to the vehicle driven: the camera and the engine
// while any vehicle is driven, the hitch only on the vehicle that carries it with a trailer to
// work and while no delivery has switched it off.
#include "game/vehicles/BotoesDoVeiculo.h"

#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {

class VehicleButtonsTest : public SceneFixture {
 protected:
  VehicleButtonsTest() {
    scenes["C"] = R"(objects:
  - name: Own
    components: [{type: VehicleController}]
    children: [{name: Hitch, components: [{type: TrailerCoupling, trailer: Trailer, anchor: Free}]}]
  - {name: Job, position: [50, 0, 0], components: [{type: VehicleController, usePlayerInput: false}]}
  - {name: Trailer, active: false}
  - {name: Free}
  - {name: Driving, components: [{type: VehicleCamera, target: Own}]}
  - {name: Cam}
  - {name: Engine}
  - {name: HitchButton, components: [{type: Button}]}
  - name: Column
    components:
      - {type: BotoesDoVeiculo, Cameras: Driving, Camera: Cam, StartStop: Engine, Engate: HitchButton, Reboque: Own/Hitch}
)";
    load("C");
  }
  // The buttons shown, in the column's order.
  std::string shown() {
    std::string out;
    for (const char* b : {"Cam", "Engine", "HitchButton"})
      if (at(b).activeSelf()) out += out.empty() ? b : std::string(" ") + b;
    return out;
  }
};

TEST_F(VehicleButtonsTest, ShowWhatTheDrivenVehicleHasToWork) {
  const struct {
    const char* what;
    const char* driven;  // "" on foot, beside the own car
    bool trailerInTheCity, hitched, delivering;
    const char* shown;
  } cases[] = {
      {"on foot", "", true, false, false, ""},
      {"the own car, no trailer bought", "Own", false, false, false, "Cam Engine"},
      {"the own car, its trailer in the city", "Own", true, false, false, "Cam Engine HitchButton"},
      {"the own car towing", "Own", true, true, false, "Cam Engine HitchButton"},
      {"the own car towing on a delivery", "Own", true, true, true, "Cam Engine"},
      {"a job vehicle, the trailer in the city", "Job", true, false, false, "Cam Engine"},
  };
  for (const auto& c : cases) {
    const std::string driven = c.driven;
    get<vg::VehicleController>("Own").usePlayerInput = driven == "Own";
    get<vg::VehicleController>("Job").usePlayerInput = driven == "Job";
    get<vg::VehicleCamera>("Driving").target = vg::ObjectRef(&at(driven == "Job" ? "Job" : "Own"));
    at("Trailer").setActive(c.trailerInTheCity);
    get<vg::Button>("HitchButton").setEnabled(!c.delivering);
    get<vg::TrailerCoupling>("Own/Hitch").connectedBody = vg::ObjectRef(&at(c.hitched ? "Trailer" : "Free"));
    frames(1);
    EXPECT_EQ(shown(), c.shown) << c.what;
  }
}

}  // namespace
