// The traffic's whole state after many frames, hashed, for a few seeded cities: the same seed
// must give the same cars in the same places at the same speeds, bit for bit, whatever way
// the cars find what is ahead of them. The figures were taken from the plain scan of every
// car against every other.
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/GridRoad.h"
#include "tests/support/SceneFixture.h"

namespace {

struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
  void add(vg::Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
};

struct City {
  int side, cars, seed, frames;
  std::uint64_t expected;
  vg::Vec3 origin{};          // of the grid, and the player's street with it
  float rise = 0;             // streets that climb (GridRoad::rise)
  bool playerListed = false;  // the player also among the vehicles to keep clear of
  const char* label = "";
};
void PrintTo(const City& c, std::ostream* os) { *os << c.cars << " cars on " << c.side << " × " << c.side << " crossings" << c.label; }

class TrafficStateTest : public SceneFixture, public ::testing::WithParamInterface<City> {
 protected:
  // The player drives a street through the traffic (it blocks whatever way it faces), and an
  // area is cleared half way, as the driving school does.
  std::uint64_t play(const City& c, int* stops) {
    registry.add<GridRoad>();
    const float extent = 60.0f * static_cast<float>(c.side - 1);
    scenes["Cidade"] = "objects:\n"
                       "  - name: Roads\n"
                       "    components: [{type: GridRoad, side: " + std::to_string(c.side) + ", spacing: 60, origin: [" +
                       std::to_string(c.origin.x) + ", 0, " + std::to_string(c.origin.z) + "], rise: " + std::to_string(c.rise) + "}]\n"
                       "  - name: Player\n"
                       "    components: [{type: VehicleController, usePlayerInput: false}]\n"
                       "  - name: Traffic\n"
                       "    components:\n"
                       "      - {type: TrafficComponent, player: Player}\n"
                       "      - {type: TrafficManager, cameraTarget: Player, roadNetwork: Roads, radius: " +
                       std::to_string(extent) + ", carCount: " + std::to_string(c.cars) +
                       ", seed: " + std::to_string(c.seed) + (c.playerListed ? ", keepClearOf: [Player]" : "") + "}\n";
    load("Cidade");
    vg::Transform& player = at("Player").transform();
    auto& manager = get<vg::TrafficManager>("Traffic");
    Hash hash;
    *stops = 0;
    for (int f = 0; f < c.frames; ++f) {
      // Along the middle street, eastwards, in its right lane.
      const float x = std::fmod(5.0f * static_cast<float>(f), extent);
      player.setPosition(c.origin + vg::Vec3{x, 0, 60.0f * static_cast<float>(c.side / 2) - 2.5f});
      player.setRotation(vg::Quat::lookRotation({1, 0, 0}));
      if (f == c.frames / 2) manager.clearTrafficAround(c.origin + vg::Vec3{extent / 2, 0, extent / 2}, 100);
      frames(1);
      for (const auto& ref : manager.cars()) *stops += ref && ref->speed == 0;
    }
    for (const auto& ref : manager.cars()) {
      const vg::TrafficCar& car = *ref;
      hash.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(car.from)));
      hash.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(car.to)));
      hash.add(car.travelled);
      hash.add(car.speed);
      hash.add(car.position);
      hash.add(car.heading);
      hash.add(static_cast<std::uint64_t>(car.gameObject().activeSelf()));
      const vg::Transform& t = car.gameObject().transform();
      hash.add(t.position());
      const vg::Quat q = t.rotation();
      hash.add(vg::Vec3{q.x, q.y, q.z});
      hash.add(q.w);
    }
    return hash.h;
  }
};

// Few cars (the scan), and crowds on small grids (many cars held up behind others). Then
// streets steep enough for some cars to face more up or down than along (they look at every
// blocker), the player listed twice, a grid round the origin on both sides, and one so far
// out that the numbers there are coarse.
const City kCities[] = {
    {12, 16, 7, 900, 0xe8e8cf51a2083835ull},
    {10, 200, 3, 900, 0x30796aa6696722dfull},
    {24, 1024, 11, 600, 0xf8f05fc993bb0efcull},
    {12, 16, 5, 600, 0x776d98f51a58dee4ull, {}, 3, true, "_steep"},
    {10, 200, 9, 600, 0x48a2ba561aacbcbdull, {}, 3, true, "_steep"},
    {16, 300, 4, 400, 0x13bcaa8bbc26eed0ull, {-470, 0, -450}, 0, false, "_round_the_origin"},
    {10, 120, 6, 300, 0x6a3ba4e5b09504adull, {2.5e6f, 0, -1.5e6f}, 0, false, "_far_out"},
};

TEST_P(TrafficStateTest, TheSameSeedGivesTheSameTrafficAsEver) {
  const City& c = GetParam();
  int stops = 0;
  const std::uint64_t h = play(c, &stops);
  EXPECT_GT(stops, 0) << "no car was ever held up: the lookahead is not being tested";
  EXPECT_EQ(h, c.expected) << std::hex << "0x" << h << "ull";
}
INSTANTIATE_TEST_SUITE_P(Cities, TrafficStateTest, ::testing::ValuesIn(kCities),
                         [](const auto& info) { return std::to_string(info.param.cars) + "cars" + info.param.label; });

}  // namespace
