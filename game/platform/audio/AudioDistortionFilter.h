#pragma once
// Roughens the sound, as a cheap loudspeaker does: on a source's object that source, on the
// listener's (the live camera's) every sound heard. 0 leaves it clean, 1 is the most.
#include "game/platform/Component.h"

namespace vg {

class AudioDistortionFilter : public Component {
  VG_COMPONENT(AudioDistortionFilter)
 public:
  float distortionLevel = 0.5f;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, distortionLevel); }
};

}  // namespace vg
