/*
 * Gathers a frame's lamps, cuts them to the number the shader can take, and picks from those the
 * ones for each body. The order is clear, add, choose, then reaching and upload as often as
 * needed. Mask bits are positions in chosen_, so a mask is valid until the next choose or clear.
 */
#include "app/window/view3d/LampSet.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace app {

void LampSet::choose(glm::vec3 eye, glm::vec3 forward, glm::vec3 focus, float reach) {
  chosen_.clear();
  for (const Lamp& lamp : all_) {
    // With a range of 20, a lamp is kept up to 20 behind the eye's plane and up to reach + 20 away
    // from it.
    const glm::vec3 d = lamp.position - eye;
    // Behind the eye or beyond what is drawn, its light falls on nothing one sees.
    if (glm::dot(d, forward) < -lamp.range || glm::length(d) > reach + lamp.range) continue;
    chosen_.push_back(lamp);
  }
  // Sorted before the cut below, so the lamps dropped are those farthest from the focus.
  std::sort(chosen_.begin(), chosen_.end(), [focus](const Lamp& a, const Lamp& b) {
    return glm::distance(a.position, focus) < glm::distance(b.position, focus);
  });
  if (chosen_.size() > shaders::kMaxLamps) chosen_.resize(shaders::kMaxLamps);
}

unsigned LampSet::reaching(glm::vec3 centre, float radius) const {
  unsigned mask = 0;
  for (std::size_t i = 0; i < chosen_.size(); ++i) {
    const Lamp& lamp = chosen_[i];
    // Two spheres touch when their centres are no farther apart than both radii: range 10 and
    // radius 2 reach to 12, compared squared to spare the root.
    const float within = lamp.range + radius;
    const glm::vec3 d = centre - lamp.position;
    if (glm::dot(d, d) > within * within) continue;
    // A headlight lights nothing behind itself.
    if (lamp.cosHalfCone > -1.5f && glm::dot(d, lamp.direction) < -radius) continue;
    mask |= 1u << i;
  }
  return mask;
}

void LampSet::upload(GlProgram& program, unsigned mask) const {
  std::array<glm::vec4, shaders::kMaxLamps> position{}, colour{};
  std::array<glm::vec3, shaders::kMaxLamps> direction{};
  int count = 0;
  for (std::size_t i = 0; i < chosen_.size(); ++i) {
    if (!(mask & (1u << i))) continue;
    const Lamp& lamp = chosen_[i];
    // Packs the lamps without gaps: mask 5 puts chosen lamps 0 and 2 in slots 0 and 1.
    const auto at = static_cast<std::size_t>(count++);
    position[at] = glm::vec4(lamp.position, lamp.range);
    colour[at] = glm::vec4(lamp.colour, lamp.cosHalfCone);
    direction[at] = lamp.direction;
  }
  glUniform1i(program.uniform("uLampCount"), count);
  // With no lamps one zeroed element is still sent, and uLampCount at 0 says that none count.
  glUniform4fv(program.uniform("uLampPosition"), count ? count : 1, glm::value_ptr(position[0]));
  glUniform4fv(program.uniform("uLampColour"), count ? count : 1, glm::value_ptr(colour[0]));
  glUniform3fv(program.uniform("uLampDirection"), count ? count : 1, glm::value_ptr(direction[0]));
}

}  // namespace app
