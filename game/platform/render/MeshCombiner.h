#pragma once
// The rendering optimizer: when the scene starts, the renderers under the chosen roots (or
// under its own object when none are chosen) are merged into one mesh per material and draw
// order, each a CombinedMesh on a child of the combiner, and their objects are hidden; the
// front end then draws a few large meshes in place of many small ones. A source whose object
// holds more than its body (a building's collider) keeps its object and loses only the body.
// A mesh used by at least `instancingThreshold` renderers (0: never) is left to be drawn copy
// by copy, as a driver with instancing would. A list holding a renderer already marked static is refused
// whole with an error line: the front end keeps static bodies combined already. The
// combiner's own object stays shown; renderers with an unknown mesh are skipped; with
// nothing to combine nothing changes.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/render/CombinedMesh.h"

namespace vg {

class MeshCombiner : public Component {
  VG_COMPONENT(MeshCombiner)
 public:
  std::vector<ObjectRef> roots;
  int instancingThreshold = 0;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, roots, instancingThreshold); }
  void start() override;
  // Builds the combined meshes now; false (nothing changed) for a refused list.
  bool combine();
};

}  // namespace vg
