#pragma once
// Calls its listeners on every frame while a virtual key is held: an on-screen button with
// a VirtualKeyButton of the same key repeats its action for as long as it is pressed.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Event.h"
#include "game/platform/Input.h"

namespace vg {

class HoldRepeat : public Component {
  VG_COMPONENT(HoldRepeat)
 public:
  std::string key;
  Event onHeld;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, key, onHeld); }
  void update() override {
    if (input().virtualKey(key)) onHeld.invoke();
  }
};

}  // namespace vg
