#pragma once
// Seeded random numbers. The draws are our own functions over mt19937's exactly specified
// output, so a seed means the same sequence on every build.
#include <cstdint>
#include <random>

namespace vg {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void reseed(std::uint32_t seed) { engine_.seed(seed); }
  // [minInclusive, maxExclusive); min when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // [min, max] inclusive.
  float range(float min, float max);
  // [0, 1].
  float value();

 private:
  std::mt19937 engine_;
};

}  // namespace vg
