#pragma once
// Muffles the sound: on a source's object it filters that source, on the listener's (the
// live camera's) every sound heard. Frequencies above the cut-off fade away.
#include "game/platform/Component.h"

namespace vg {

class AudioLowPassFilter : public Component {
  VG_COMPONENT(AudioLowPassFilter)
 public:
  float cutoffFrequency = 5000;  // Hz
  float lowpassResonanceQ = 1;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, cutoffFrequency, lowpassResonanceQ); }
};

}  // namespace vg
