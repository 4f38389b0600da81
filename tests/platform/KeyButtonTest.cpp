// A key that presses a button: the button's key can be changed while the game runs (the
// controls page does), and from then on only the new key presses it.
#include "game/platform/ui/KeyButton.h"

#include "PlatformFixture.h"

namespace vgtest {
namespace {

class KeyButtonTest : public WorldFixture {
 protected:
  KeyButtonTest() {
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Ok
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [20, 20], sizeDelta: [140, 40]}
          - {type: Image}
          - type: Button
            onClick:
              - {target: Target, call: Probe.Add, arg: 1}
          - {type: KeyButton, key: f}
  - name: Target
    components: [{type: Probe}]
)");
    frames(1);
  }
  // One frame with key k pressed, then one with it let go.
  int tap(vg::Key k) {
    services.input.press(k);
    frames(1);
    services.input.release(k);
    frames(1);
    return comp<Probe>("Target").count;
  }
};

TEST_F(KeyButtonTest, AChangedKeyPressesTheButtonAndTheOldOneNoLonger) {
  EXPECT_EQ(tap(vg::Key::F), 1);
  comp<vg::KeyButton>("Hud/Ok").key = "g";
  EXPECT_EQ(tap(vg::Key::F), 1);
  EXPECT_EQ(tap(vg::Key::G), 2);
  comp<vg::KeyButton>("Hud/Ok").key = "no such key";
  EXPECT_EQ(tap(vg::Key::G), 2);
  comp<vg::KeyButton>("Hud/Ok").key = "f";
  EXPECT_EQ(tap(vg::Key::F), 3);
}

}  // namespace
}  // namespace vgtest
