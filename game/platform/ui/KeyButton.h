#pragma once
// A keyboard key for the button on this object: the key's press presses the button as a
// click would, and only where a click could (the button shown, its canvas on, nothing over
// it). F gets in and out, M opens and closes the GPS, H sounds the horn.
#include <optional>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Input.h"

namespace vg {

class KeyButton : public Component {
  VG_COMPONENT(KeyButton)
 public:
  std::string key = "f";  // a key's name, as scripts write it
  void fields(FieldVisitor& v) override { v.field("key", key, keyNames()); }
  void update() override;

 private:
  // The key's name is read once for as long as it stays the same: not a name lookup a frame.
  std::string parsedName_;
  std::optional<Key> parsed_;
  bool hasParsed_ = false;
};

}  // namespace vg
