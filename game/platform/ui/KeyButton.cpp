#include "game/platform/ui/KeyButton.h"

#include <array>

#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/Time.h"
#include "game/platform/World.h"
#include "game/platform/ui/ButtonReach.h"
#include "game/platform/ui/WidgetLayout.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

namespace {
// One press of a key presses one button: the exit button's press shows the get-in button,
// which must not take the same press in the same frame.
struct LastPress {
  const World* world = nullptr;
  int frame = -1;
};
std::array<LastPress, static_cast<std::size_t>(Key::Count)> lastPress;
}  // namespace

void KeyButton::update() {
  if (!hasParsed_ || parsedName_ != key) {
    parsed_ = keyFromName(key);
    parsedName_ = key;
    hasParsed_ = true;
  }
  const auto k = parsed_;
  if (!k || !input().keyDown(*k)) return;
  LastPress& last = lastPress[static_cast<std::size_t>(*k)];
  if (last.world == &world() && last.frame == time().frameCount) return;
  Button* button = gameObject().getComponent<Button>();
  if (!button || !reachOf(world(), *button, kReferenceWidth, kReferenceHeight).reachable()) return;
  last = {&world(), time().frameCount};
  button->press();
}

}  // namespace vg
