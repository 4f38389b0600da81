// Beer: the count, its entry in the save, and one drunk spell of 25 seconds per bout.
#include <string>

#include "game/needs/BebidaAlcoolica.h"
#include "game/platform/render/CameraBlur.h"
#include "tests/support/SceneFixture.h"

namespace {

class AlcoholTest : public SceneFixture {
 protected:
  void start() {
    scenes["Cidade"] = R"(objects:
  - {name: Beer, components: [{type: Button}]}
  - {name: Count, components: [{type: Text}]}
  - name: Effects
    children:
      - {name: Sway, components: [{type: Animator, enabled: false}]}
      - {name: Spin, components: [{type: Animator, enabled: false}]}
  - {name: DriveView, components: [{type: CameraBlur, enabled: false}]}
  - {name: WalkView, components: [{type: CameraBlur, enabled: false}]}
  - name: Drinks
    components:
      - {type: BebidaAlcoolica, Cerveja: Beer, Anim1: Effects/Sway, Anim2: Effects/Spin, Cam1: DriveView, Cam2: WalkView,
         QtdAlcool: Count}
)";
    const bool running = !world.sceneName().empty();  // swapped at the end of a frame
    load("Cidade");
    frames(running ? 2 : 1);
  }
  void drink(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(get<vg::Button>("Beer").press());
    frames(1);
  }
  bool drunk() {
    const bool blurred = get<vg::CameraBlur>("DriveView").enabled();
    EXPECT_EQ(get<vg::CameraBlur>("WalkView").enabled(), blurred);
    for (const char* a : {"Effects/Sway", "Effects/Spin"}) EXPECT_EQ(get<vg::Animator>(a).enabled(), blurred);
    return blurred;
  }
  std::string shown() { return get<vg::Text>("Count").text; }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(AlcoholTest, TheFourthBeerMakesThePlayerDrunkFor25Seconds) {
  start();
  drink(3);
  EXPECT_FALSE(drunk());
  EXPECT_EQ(shown(), "3");
  EXPECT_EQ(store.getInt("Bebidas"), 3);
  drink(1);
  EXPECT_TRUE(drunk());
  EXPECT_FLOAT_EQ(vg::viewBlur(world), get<vg::CameraBlur>("DriveView").strength);
  seconds(24.8f);
  EXPECT_TRUE(drunk());
  seconds(0.3f);
  EXPECT_FALSE(drunk());
  EXPECT_EQ(vg::viewBlur(world), 0);
  EXPECT_EQ(shown(), "0");
  // The end of the spell is stored: a restart finds the player sober.
  EXPECT_EQ(store.getInt("Bebidas", -1), 0);
}

TEST_F(AlcoholTest, BeersDuringASpellDoNotStartASecondOne) {
  start();
  drink(4);
  seconds(10);
  drink(3);  // 7 now; a second spell begun here would last to 35 s
  seconds(15.2f);
  EXPECT_FALSE(drunk());
  EXPECT_EQ(shown(), "0");
  // A new bout after it is a spell of its own, of the full length.
  drink(4);
  seconds(24.8f);
  EXPECT_TRUE(drunk());
  seconds(0.3f);
  EXPECT_FALSE(drunk());
}

TEST_F(AlcoholTest, AStoredCountAboveThreeMakesThePlayerDrunkAtStartOnce) {
  store.setInt("Bebidas", 5);
  start();
  EXPECT_TRUE(drunk());
  seconds(25.2f);
  EXPECT_FALSE(drunk());
  start();
  EXPECT_FALSE(drunk());
  EXPECT_EQ(shown(), "0");
}

}  // namespace
