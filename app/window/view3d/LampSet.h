#pragma once
// The lamps and headlights of a night frame. Of all that shine, the frame keeps the
// kMaxLamps nearest to what the view follows among those whose light reaches into the
// view; each body is then lit only by those of them that reach it, so a body no lamp
// reaches is drawn without the lamps' work at all.
#include <glm/glm.hpp>
#include <vector>

#include "app/window/view3d/GlProgram.h"
#include "app/window/view3d/Shaders.h"

namespace app {

struct Lamp {
  glm::vec3 position, direction;
  glm::vec3 colour;   // times its strength
  float range;
  float cosHalfCone;  // -2: all round
};

class LampSet {
 public:
  void clear() { all_.clear(); chosen_.clear(); }
  void add(const Lamp& lamp) { all_.push_back(lamp); }
  // Keeps the lamps that can light something in front of `eye` (looking along `forward`,
  // no farther than `reach`), the nearest to `focus` first.
  void choose(glm::vec3 eye, glm::vec3 forward, glm::vec3 focus, float reach);
  const std::vector<Lamp>& chosen() const { return chosen_; }
  // The chosen lamps whose light reaches a sphere, one bit each (bit i: chosen()[i]).
  unsigned reaching(glm::vec3 centre, float radius) const;
  // Sets the program's lamp uniforms to the lamps of `mask`.
  void upload(GlProgram& program, unsigned mask) const;

 private:
  std::vector<Lamp> all_, chosen_;
};

}  // namespace app
