#include "game/platform/Random.h"

namespace vg {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a modulo bias worth noticing.
  const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::value() { return static_cast<float>(engine_()) / 4294967295.0f; }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace vg
