#pragma once
// A blur over what a camera shows: while the effect is enabled and its camera's object is
// shown, the front end draws the view through that camera blurred, the stronger the wider.
// The HUD and menus stay sharp: only the city is seen through the camera.
#include "game/platform/Component.h"

namespace vg {

class World;

class CameraBlur : public Component {
  VG_COMPONENT(CameraBlur)
 public:
  float strength = 4;  // reference pixels the view is smeared over
  void fields(FieldVisitor& v) override { VG_FIELDS(v, strength); }
};

// How blurred the view is now: the strongest blur that is on, 0 for a sharp view.
float viewBlur(const World& world);

}  // namespace vg
