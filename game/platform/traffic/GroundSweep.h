#pragma once
// Every pair of points on the ground (x and z of each) that lie within a reach of each other
// along both axes. Many points are sorted by strips of z twice the reach wide and along x in
// each strip, so a point is compared only with those just after it in its own strip and
// those beside it in the next one: the cost grows with the number of points, not with its
// square. The order is kept from one update to the next, so points that moved a little since
// (the traffic, frame after frame) are sorted again in a few steps. A few points are simply
// compared each with each: cheaper than sorting them.
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "game/platform/Math.h"

namespace vg {

class GroundSweep {
 public:
  // Takes this frame's points and the reach (positive and finite). Point i keeps its number
  // i in the pairs.
  void update(std::span<const Vec3> points, float reach);

  // Calls f(i, j) once for every pair whose differences along x and along z, worked out in
  // floats either way round, are both within [-reach, reach]. A point that is not finite
  // is in no pair.
  template <class F>
  void forEachPair(F&& f) const;

  static constexpr std::size_t kFew = 32;  // up to this many, each with each

 private:
  struct Entry {
    std::uint64_t key;  // strip, then x, as one number that sorts the same way
    float x, z;
    std::uint32_t index;
  };
  static constexpr std::uint64_t kOutside = ~std::uint64_t{0};  // far out, or not finite
  static constexpr float kStripBase = 524288;
  std::uint64_t keyOf(Vec3 p) const;
  bool sortKept();
  bool near(float ax, float az, float bx, float bz) const {
    const float dx = bx - ax, dz = bz - az;
    return dx >= -reach_ && dx <= reach_ && dz >= -reach_ && dz <= reach_;
  }
  template <class F>
  void eachWithEach(F& f) const;
  template <class F>
  void sweep(F& f) const;

  float reach_ = 0;
  // A few points, as they came.
  std::vector<float> xs_, zs_;
  // Many points, sorted. Those farther out than far_ are rare enough to be compared with
  // every other one; those nearer are close enough to the origin for their strips to be
  // worked out exactly enough.
  std::vector<Entry> entries_;
  float far_ = 0;
  float perStrip_ = 0;  // strips a metre
};

inline std::uint64_t GroundSweep::keyOf(Vec3 p) const {
  if (!(std::fabs(p.x) < far_) || !(std::fabs(p.z) < far_)) return kOutside;
  // Strips counted from far below the origin, so that cutting off the fraction rounds down.
  const auto strip = static_cast<std::uint32_t>(p.z * perStrip_ + kStripBase);
  // The order of the bits is that of the numbers (-0 as 0).
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(p.x + 0.0f);
  const std::uint32_t along = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  return std::uint64_t{strip} << 32 | along;
}

template <class F>
void GroundSweep::forEachPair(F&& f) const {
  if (entries_.empty())
    eachWithEach(f);
  else
    sweep(f);
}

template <class F>
void GroundSweep::eachWithEach(F& f) const {
  const std::size_t n = xs_.size();
  const float r = reach_;
  for (std::size_t a = 0; a + 1 < n; ++a) {
    const float ax = xs_[a], az = zs_[a];
    for (std::size_t b = a + 1; b < n; ++b)
      if (std::fabs(xs_[b] - ax) <= r && std::fabs(zs_[b] - az) <= r) f(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  }
}

template <class F>
void GroundSweep::sweep(F& f) const {
  const std::size_t n = entries_.size();
  std::size_t inside = n;
  while (inside > 0 && entries_[inside - 1].key == kOutside) --inside;
  std::size_t stripEnd = 0, besideEnd = 0, beside = 0;
  for (std::size_t a = 0; a < inside; ++a) {
    const Entry& e = entries_[a];
    const std::uint64_t strip = e.key >> 32;
    if (a == stripEnd) {  // a new strip: where it ends, and the next strip beside it
      while (stripEnd < inside && entries_[stripEnd].key >> 32 == strip) ++stripEnd;
      beside = besideEnd = stripEnd;
      while (besideEnd < inside && entries_[besideEnd].key >> 32 == strip + 1) ++besideEnd;
    }
    // Along its own strip, those after it up to the reach.
    for (std::size_t b = a + 1; b < stripEnd && entries_[b].x - e.x <= reach_; ++b)
      if (near(e.x, e.z, entries_[b].x, entries_[b].z)) f(e.index, entries_[b].index);
    // In the next strip, from the first not yet behind it to the first beyond it: the points
    // here are in order along x too, so the first moves on only.
    while (beside < besideEnd && entries_[beside].x - e.x < -reach_) ++beside;
    for (std::size_t b = beside; b < besideEnd && entries_[b].x - e.x <= reach_; ++b)
      if (near(e.x, e.z, entries_[b].x, entries_[b].z)) f(e.index, entries_[b].index);
  }
  // The far ones, with every other.
  for (std::size_t a = inside; a < n; ++a) {
    const Entry& e = entries_[a];
    for (std::size_t b = 0; b < n; ++b)
      if ((b < inside || b > a) && near(e.x, e.z, entries_[b].x, entries_[b].z)) f(e.index, entries_[b].index);
  }
}

}  // namespace vg
