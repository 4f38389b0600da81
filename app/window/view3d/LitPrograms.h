#pragma once
// The lit program of the 3D view in each look a frame asks for: how fragments are coloured
// (lit, road, unlit), how many shadow lookups, whether lamps shine, which fog, whether a
// texture is read, whether it shines, whether it draws copies by instancing. Each is compiled
// the first time it is asked for and kept; the software renderer runs every branch of a
// shader, so leaving out what a body does not use is what makes it cheap.
#include <map>
#include <memory>

#include "app/window/view3d/GlProgram.h"

namespace app {

struct LitVariant {
  int mode = 0;         // shaders::Mode
  int shadowTaps = 0;   // 0 none, 1 one linear comparison, 2 four of them
  bool lamps = false;
  int fogMode = 0;      // 0 none, 1 linear, 2 exponential, 3 exponential squared
  bool textured = false;
  bool matte = false;   // no highlights: of the sun or the lamps
  bool instanced = false;  // copies of one mesh drawn in one call, each with its own matrices

  int key() const {
    return mode | shadowTaps << 2 | int(lamps) << 4 | fogMode << 5 | int(textured) << 7 | int(matte) << 8 | int(instanced) << 9;
  }
};

class LitPrograms {
 public:
  // The program of that look, compiled now if it is new; throws std::runtime_error when the
  // driver refuses it.
  GlProgram& get(const LitVariant& variant);
  std::size_t compiled() const { return programs_.size(); }

 private:
  std::map<int, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace app
