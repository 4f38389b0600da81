#include "game/platform/traffic/GroundSweep.h"

#include <algorithm>
#include <cmath>

namespace vg {

void GroundSweep::update(std::span<const Vec3> points, float reach) {
  reach_ = reach;
  if (points.size() <= kFew) {
    entries_.clear();
    xs_.resize(points.size());
    zs_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      xs_[i] = points[i].x;
      zs_[i] = points[i].z;
    }
    return;
  }
  // Strips a little over twice the reach wide, so that two points within reach of each other
  // lie in one strip or in two next to each other, however their z were rounded on the way.
  // The reach rounded up to an eighth of its power of two, so that a reach that wavers by a
  // hair from frame to frame (the traffic's, as cars turn) keeps the strips and their order.
  int power = 0;
  std::frexp(reach, &power);
  const float step = std::ldexp(1.0f, power - 4);
  const float perStrip = 1 / (2.01f * std::max(reach, std::ceil(reach / step) * step));
  // Out to where the strips are still counted well above zero, with room to spare for the
  // rounding (a million metres for the traffic): those farther out are compared with all.
  far_ = std::min(1048576.0f, kStripBase / 2 / perStrip);
  const bool kept = entries_.size() == points.size() && perStrip == perStrip_;
  perStrip_ = perStrip;
  if (kept) {
    for (Entry& e : entries_) {
      const Vec3 p = points[e.index];
      e = {keyOf(p), p.x, p.z, e.index};
    }
    if (sortKept()) return;
  } else {
    entries_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec3 p = points[i];
      entries_[i] = {keyOf(p), p.x, p.z, static_cast<std::uint32_t>(i)};
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

bool GroundSweep::sortKept() {
  // An insertion sort, which costs next to nothing when each point moved a place or two;
  // beyond a few places a point on average (points that jumped far), a full sort is cheaper.
  std::size_t budget = 8 * entries_.size() + 64;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    const Entry e = entries_[i];
    std::size_t j = i;
    for (; j > 0 && entries_[j - 1].key > e.key; --j) {
      entries_[j] = entries_[j - 1];
      if (--budget == 0) {
        entries_[j - 1] = e;
        return false;
      }
    }
    entries_[j] = e;
  }
  return true;
}

}  // namespace vg
