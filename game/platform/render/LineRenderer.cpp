/*
 * Finds a width by scanning time-sorted keys for the first one not before `time`.
 */
#include "game/platform/render/LineRenderer.h"

namespace vg {

float WidthCurve::evaluate(float time) const {
  if (keys.empty()) return 1;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (time <= b.time) {
      const float span = b.time - a.time;
      // Keys (0, 1) and (1, 3) at 0.25 give 1 + 2 * 0.25 = 1.5.
      return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

}  // namespace vg
