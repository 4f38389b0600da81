/*
 * Checks how the DataGame holder moves the saved game between the store and its statics. Each load
 * test fills the store first, loads a scene holding one DataGame and runs a frame, then reads
 * statics and store. Stored entries win over zeros, and absent keys are seeded. The statics
 * outlive a scene change, so the reset through the registry is tested too.
 */
#include "game/state/DataGame.h"

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"

using game::DataGame;

namespace {

const char* kHolderScene = R"(
objects:
  - name: DATA
    tag: DATA
    components:
      - type: DataGame
)";

class DataGameTest : public SceneFixture {
 protected:
  DataGameTest() { scenes["Cidade"] = kHolderScene; }
};

TEST_F(DataGameTest, FirstLaunchSeedsEveryKeyOfTheTableAtZero) {
  load("Cidade");
  frames(1);
  const auto& table = DataGame::keyTable();
  // The terms add up to 79 rows, so a key added to the table has to be counted here as well.
  EXPECT_EQ(table.size(), 4u + 20 + 6 * 4 + 6 * 3 + 5 + 8);
  for (const auto& row : table) {
    ASSERT_TRUE(store.hasKey(row.key)) << row.key;
    // The assertion above guards this dereference. The std::get calls below throw if the entry has
    // the other type, so the type is checked along with the zero.
    const auto value = *store.get(row.key);
    if (row.key == "WheelTransform" || row.key == "SomObject") EXPECT_EQ(std::get<int>(value), 0) << row.key;
    else EXPECT_EQ(std::get<float>(value), 0.0f) << row.key;
  }
  EXPECT_EQ(DataGame::Result, 0.0f);
  for (bool owned : DataGame::Carro) EXPECT_FALSE(owned);
}

TEST_F(DataGameTest, StoredValuesAreLoadedAndTheRestSeeded) {
  store.setFloat("Carro3", 1);
  store.setFloat("Suspension", 0.5f);
  store.setFloat("Dinheiro", -250);
  store.setInt("WheelTransform", 2);
  store.setFloat("Roda2SAVEIRO", 1);
  load("Cidade");
  frames(1);
  // Key names count from 1 and arrays from 0: "Carro3" lands in index 2, and "Roda2SAVEIRO" in row
  // 4, column 1.
  EXPECT_EQ(DataGame::CarroFloat[2], 1.0f);
  EXPECT_FALSE(DataGame::Carro[2]) << "the garage turns the float into the flag, not the holder";
  EXPECT_EQ(DataGame::SuspensionRear, 0.5f);
  EXPECT_EQ(DataGame::SuspensionFront, 0.5f);
  EXPECT_EQ(DataGame::Result, -250.0f) << "a negative balance loads unchanged";
  EXPECT_EQ(DataGame::RodasIndex[0], 2);
  EXPECT_EQ(DataGame::RodaFloat[4][1], 1.0f);
  // The fallback of -1 tells a seeded zero from a missing key.
  EXPECT_EQ(store.getFloat("Carro4", -1), 0.0f);
}

TEST_F(DataGameTest, AnEntryOfAnotherTypeReadsAsAbsentWithoutReseeding) {
  store.setString("Dinheiro", "muito");
  // A leftover balance that the load must replace with 0, although the unreadable text stays in
  // the store.
  DataGame::Result = 77;
  load("Cidade");
  frames(1);
  EXPECT_EQ(DataGame::Result, 0.0f);
  EXPECT_EQ(store.getString("Dinheiro"), "muito");
}

TEST_F(DataGameTest, TheStaticNamesFollowTheFamilies) {
  const auto* s = DataGame::findStatic("Roda2FloatSAVEIRO");
  ASSERT_NE(s, nullptr);
  // Comparing addresses proves that the name leads to that very element, not to another of equal
  // value.
  EXPECT_EQ(std::get<float*>(s->ref), &DataGame::RodaFloat[4][1]);
  ASSERT_NE(DataGame::findStatic("Som3SW4"), nullptr);
  EXPECT_EQ(std::get<bool*>(DataGame::findStatic("Som3SW4")->ref), &DataGame::Som[5][2]);
  EXPECT_EQ(std::get<int*>(DataGame::findStatic("RodasIndexFOX")->ref), &DataGame::RodasIndex[2]);
  EXPECT_EQ(DataGame::findStatic("Carro21Float"), nullptr);
}

TEST_F(DataGameTest, OneHolderSurvivesASceneThatBringsItsOwn) {
  scenes["Menu"] = kHolderScene;
  load("Menu");
  frames(1);
  DataGame::Result = 1234;
  store.setFloat("Dinheiro", 1234);
  world.loadScene("Cidade");  // at the end of the next frame
  // The first frame ends with the change of scene; the second runs the new one, whose own holder
  // must then be gone.
  frames(2);
  EXPECT_EQ(world.findAllWithTag("DATA").size(), 1u);
  EXPECT_EQ(DataGame::Result, 1234.0f);
  world.loadScene("Menu");
  frames(2);
  EXPECT_EQ(world.findAllWithTag("DATA").size(), 1u);
}

TEST_F(DataGameTest, ResetPutsEveryStaticBackAtZero) {
  DataGame::Result = 5;
  DataGame::RodaFloat[3][3] = 1;
  DataGame::Cabelo[4] = true;
  DataGame::SelectionIndexCar = 9;
  registry.resetAllStatics();
  EXPECT_EQ(DataGame::Result, 0.0f);
  EXPECT_EQ(DataGame::RodaFloat[3][3], 0.0f);
  EXPECT_FALSE(DataGame::Cabelo[4]);
  EXPECT_EQ(DataGame::SelectionIndexCar, 0);
}

}  // namespace
