#pragma once
// A wheel of sectors drawn over its RectTransform, one label in each, turned as its object
// turns about z, under a pointer that stays at the top. Sector k is centred k sectors clockwise of the top at rest, so a wheel
// turned by k sectors counter-clockwise shows sector k under a pointer at the top.
#include <string>
#include <vector>

#include "game/platform/Component.h"

namespace vg {

class WheelFace : public Component {
  VG_COMPONENT(WheelFace)
 public:
  std::vector<std::string> labels;
  Color color{0.85f, 0.2f, 0.25f, 1};
  Color otherColor{0.98f, 0.8f, 0.2f, 1};  // every second sector
  Color labelColor{1, 1, 1, 1};
  Color pointerColor{1, 1, 1, 1};
  void fields(FieldVisitor& v) override { VG_FIELDS(v, labels, color, otherColor, labelColor, pointerColor); }
};

}  // namespace vg
