#pragma once
// An animation player: while it is enabled the front end plays its clip on the object
// (a door that swings, a sign that turns); disabled, the object stands still.
#include <string>

#include "game/platform/Component.h"

namespace vg {

class Animator : public Component {
  VG_COMPONENT(Animator)
 public:
  std::string clip;
  float speed = 1;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, clip, speed); }
};

}  // namespace vg
