// The road traffic on a small network of its own: the cars keep to the network around the
// followed object, stop behind the player rather than drive through, stand while the manager
// is off, leave a cleared area and come back out of it, and are no vehicle controllers.
#include <cmath>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/nav/WaypointGraph.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {

// A square ring road of 400 m a side, two-way, a waypoint every 100 m: 16 waypoints.
class RingRoad : public vg::Component, public vg::RoadNetwork {
  VG_COMPONENT(RingRoad)
 public:
  void awake() override {
    graph_.clear();
    std::vector<vg::Vec3> ring;
    for (int i = 0; i < 4; ++i) ring.push_back({100.0f * i, 0, 0});
    for (int i = 0; i < 4; ++i) ring.push_back({400, 0, 100.0f * i});
    for (int i = 0; i < 4; ++i) ring.push_back({400 - 100.0f * i, 0, 400});
    for (int i = 0; i < 4; ++i) ring.push_back({0, 0, 400 - 100.0f * i});
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
      const int links[] = {(i + 1) % n, (i + n - 1) % n};
      graph_.addWaypoint(ring[static_cast<std::size_t>(i)], 0, links);
    }
  }
  const vg::WaypointGraph* roadGraph() const override { return &graph_; }

 private:
  vg::WaypointGraph graph_;
};

class TrafficTest : public SceneFixture {
 protected:
  void start(const std::string& managerFields, int radius = 1000) {
    registry.add<RingRoad>();
    scenes["Cidade"] = R"(objects:
  - name: Roads
    components: [{type: RingRoad}]
  - name: Player
    position: [200, 0, 2.5]
    components: [{type: VehicleController, usePlayerInput: false}]
  - name: Traffic
    components:
      - type: TrafficComponent
        player: Player
      - type: TrafficManager
        cameraTarget: Player
        roadNetwork: Roads
        radius: )" + std::to_string(radius) + "\n" + managerFields;
    load("Cidade");
    frames(1);
  }
  vg::TrafficManager& manager() { return *at("Traffic").getComponent<vg::TrafficManager>(); }
  vg::GameObject& car(std::size_t i) { return manager().cars()[i]->gameObject(); }
  vg::Vec3 where(std::size_t i) { return car(i).transform().position(); }
  // Whether a point lies on one of the ring's lanes: 2.5 m off a side's centre line.
  static bool onALane(vg::Vec3 p) {
    auto near = [](float v, float line) { return std::fabs(std::fabs(v - line) - 2.5f) < 0.01f; };
    const bool inside = p.x > -3 && p.x < 403 && p.z > -3 && p.z < 403;
    return inside && (near(p.z, 0) || near(p.z, 400) || near(p.x, 0) || near(p.x, 400));
  }
};

TEST_F(TrafficTest, TheCarsDriveTheLanesOfTheNetwork) {
  start("        carCount: 6\n");
  ASSERT_EQ(manager().cars().size(), 6u);
  std::vector<vg::Vec3> before;
  for (std::size_t i = 0; i < 6; ++i) before.push_back(where(i));
  frames(600);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(car(i).activeSelf());
    EXPECT_TRUE(onALane(where(i))) << i << ": " << where(i).x << ", " << where(i).z;
    EXPECT_GT(vg::Vec3::distance(where(i), before[i]), 20.0f) << i;
  }
  // The speed cameras and whatever else looks for the player's car find the player.
  EXPECT_EQ(world.findObjectOfType<vg::VehicleController>(), at("Player").getComponent<vg::VehicleController>());
}

TEST_F(TrafficTest, ACarStopsBehindThePlayerAndGoesOnWhenTheWayIsFree) {
  start("        carCount: 1\n");
  // One car eastbound on the south side, the player standing in its lane 60 m ahead.
  vg::TrafficCar& one = *manager().cars()[0];
  one.from = 0;
  one.to = 1;
  one.travelled = 40;
  at("Player").transform().setPosition({100, 0, -2.5f});
  frames(600);
  EXPECT_EQ(one.speed, 0.0f);
  const float gap = 100 - where(0).x;
  EXPECT_GE(gap, manager().keepClear - 0.5f);
  EXPECT_LE(gap, manager().keepClear + 2);
  // The player drives off the road: the car goes on.
  at("Player").transform().setPosition({200, 0, 200});
  frames(240);
  EXPECT_GT(one.speed, 5.0f);
  EXPECT_GT(where(0).x, 100.0f);
}

TEST_F(TrafficTest, ADisabledManagerLeavesItsCarsStanding) {
  start("        carCount: 3\n");
  frames(10);
  manager().setEnabled(false);
  std::vector<vg::Vec3> before;
  for (std::size_t i = 0; i < 3; ++i) before.push_back(where(i));
  frames(120);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(where(i), before[i]);
}

TEST_F(TrafficTest, ClearingTakesTheCarsInTheAreaOffAndTheyComeBackOutsideIt) {
  start("        carCount: 8\n");
  const vg::Vec3 centre{0, 0, 0};
  manager().clearTrafficAround(centre, 250);
  int cleared = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const bool inside = vg::Vec3::distance(where(i), centre) <= 250;
    EXPECT_EQ(car(i).activeSelf(), !inside) << i;
    cleared += inside;
  }
  ASSERT_GT(cleared, 0) << "the seed put no car in the area";
  frames(cleared + 1);  // one car comes back a frame
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(car(i).activeSelf()) << i;
    EXPECT_GT(vg::Vec3::distance(where(i), centre), 250.0f) << i;
  }
}

TEST_F(TrafficTest, AClearedAreaStaysEmptyUntilTheManagerIsSwitchedOffAndOn) {
  start("        carCount: 4\n", 150);
  manager().clearTrafficAround(at("Player").transform().position(), 400);
  frames(10);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(car(i).activeSelf()) << i;
  manager().setEnabled(false);
  manager().setEnabled(true);
  frames(10);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(car(i).activeSelf()) << i;
}

TEST_F(TrafficTest, TheTrafficGathersAroundTheFollowedObject) {
  start("        carCount: 4\n", 150);
  // Followed to the far corner: every car comes back within the radius, one a frame.
  at("Player").transform().setPosition({400, 0, 400});
  frames(10);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(car(i).activeSelf()) << i;
    EXPECT_LE(vg::Vec3::distance(where(i), {400, 0, 400}), 150.0f) << i;
  }
}

TEST_F(TrafficTest, TheCarsStandWhereTheyDriveWhereverTheTrafficsOwnObjectIs) {
  start("        carCount: 6\n");
  // The cars hang under the manager's object: at the origin their world position is their
  // local one; moved and turned, it is worked back through it; back at the origin, again.
  vg::Transform& holder = at("Traffic").transform();
  auto standWhereTheyDrive = [&](float tolerance) {
    for (std::size_t i = 0; i < 6; ++i) {
      const vg::Vec3 drives = manager().cars()[i]->position, stands = where(i);
      if (tolerance == 0) {
        EXPECT_EQ(stands, drives) << i;
      } else {
        EXPECT_NEAR(stands.x, drives.x, tolerance) << i;
        EXPECT_NEAR(stands.y, drives.y, tolerance) << i;
        EXPECT_NEAR(stands.z, drives.z, tolerance) << i;
      }
    }
  };
  frames(30);
  standWhereTheyDrive(0);
  holder.setLocalPosition({120, 3, -40});
  holder.setLocalEulerAngles({0, 30, 0});
  frames(30);
  standWhereTheyDrive(1e-3f);
  holder.setLocalPosition({});
  holder.setLocalEulerAngles({});
  frames(30);
  standWhereTheyDrive(0);
}

}  // namespace
