#include "game/vehicles/GasStation.h"

#include "tests/vehicles/CarFixture.h"

using game::DataGame;

namespace {

// The car of the fixture and a station 20 m north of it.
class GasStationTest : public cartest::CarFixture {
 protected:
  GasStationTest() {
    start("", R"(  - name: Station
    position: [0, 0, 20]
    components:
      - {type: Collider, isTrigger: true, size: [6, 4, 6]}
      - {type: GasStation, CanvasCombustivel: Station/Canvas}
    children:
      - {name: Canvas, active: false}
  - name: Bike
    position: [0, 0, 40]
    components:
      - {type: Rigidbody}
      - {type: Collider}
)");
  }
  game::GasStation& station() { return get<game::GasStation>("Station"); }
  void driveIn() {
    at("Car").transform().setPosition({0, 0, 20});
    frames(2);
  }
  void driveOut() {
    at("Car").transform().setPosition({0, 0, 0});
    frames(2);
  }
};

TEST_F(GasStationTest, EachFrameAddsTwoTenthsOfALitreForTwoReaisShortOfAFullTank) {
  struct Case {
    float level, balance;
    int frames;
    float expectedLevel, expectedBalance;
  };
  const Case cases[] = {
      {50, 0, 10, 52, -20},       // ten frames: 2 litres, 20 reais
      {0, 0, 1, 0.2f, -2},        // no money: the balance goes below zero
      {99.8f, 5, 1, 99.8f, 5},    // 100 is not below the capacity: nothing added, nothing charged
      {99.7f, 5, 3, 99.9f, 3},    // one step to 99.9, then no more
  };
  driveIn();
  station().Abastecer(true);
  for (const Case& c : cases) {
    car().fuelLevel = c.level;
    DataGame::Result = c.balance;
    store.setFloat("Fuel", -1);
    frames(c.frames);
    EXPECT_NEAR(car().fuelLevel, c.expectedLevel, 1e-4) << c.level;
    EXPECT_EQ(DataGame::Result, c.expectedBalance) << c.level;
    // Saved in every frame of refuelling, added to or not.
    EXPECT_EQ(store.getFloat("Fuel"), car().fuelLevel) << c.level;
  }
}

TEST_F(GasStationTest, TheCanvasFollowsTheCarAndRefuellingStaysSwitchedOn) {
  EXPECT_FALSE(station().atual);
  driveIn();
  EXPECT_EQ(station().atual.get(), &functions());
  EXPECT_TRUE(active("Station/Canvas"));
  car().fuelLevel = 50;
  frames(1);
  EXPECT_EQ(car().fuelLevel, 50.0f);  // not switched on yet
  station().Abastecer(true);
  driveOut();
  EXPECT_FALSE(station().atual);
  EXPECT_FALSE(active("Station/Canvas"));
  EXPECT_TRUE(station().Abastecendo);
  const float level = car().fuelLevel;
  frames(5);
  EXPECT_EQ(car().fuelLevel, level);
  // Back in: refuelling goes on at once.
  driveIn();
  EXPECT_GT(car().fuelLevel, level);
  station().Abastecer(false);
  const float after = car().fuelLevel;
  frames(3);
  EXPECT_EQ(car().fuelLevel, after);
}

TEST_F(GasStationTest, AVehicleWithoutCarFunctionsChangesNothing) {
  station().Abastecer(true);
  at("Bike").transform().setPosition({0, 0, 20});
  frames(2);
  EXPECT_FALSE(station().atual);
  EXPECT_FALSE(active("Station/Canvas"));
  driveIn();
  at("Bike").transform().setPosition({0, 0, 40});
  frames(2);
  EXPECT_EQ(station().atual.get(), &functions());
  EXPECT_TRUE(active("Station/Canvas"));
}

}  // namespace
