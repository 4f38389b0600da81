#pragma once
// A seeded mutator of our own: the same seed gives the same inputs, so any run can be played
// again. It flips, drops, copies and splices bytes, lines and the words the two languages
// (scene YAML and scripts) are made of, and numbers at and beyond the edges of their types.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vgfuzz {

class Mutator {
 public:
  Mutator(std::uint64_t seed, std::vector<std::string> dictionary) : rng_(seed), words_(std::move(dictionary)) {}
  // One mutant of `input`, with `other` (another corpus entry) to splice from.
  std::string mutate(const std::string& input, const std::string& other);

 private:
  std::size_t below(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0; }
  std::mt19937_64 rng_;
  std::vector<std::string> words_;
};

}  // namespace vgfuzz
