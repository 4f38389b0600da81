#pragma once
// The rendering optimizer: when the scene starts, the renderers under the chosen roots (or
// under its own object when none are chosen) are merged into one mesh per material and draw
// order, each a CombinedMesh on a child of the combiner, and their objects are hidden; the
// front end then draws a few large meshes in place of many small ones. A source whose object
// holds more than its body (a building's collider, a street light's lamp, children of its
// own) keeps its object and loses only the body.
// A mesh used by at least `instancingThreshold` renderers (0: never) is not merged but
// instanced: one InstancedMesh per mesh, material, draw order and shadow casting, holding
// where each copy stands, drawn by the front end in one call; its sources lose only their
// bodies. Bodies that move (on a vehicle, a traffic car, a character or a rigid body) are
// neither merged nor instanced: they stay drawn by themselves. A list holding a renderer
// already marked static is refused whole with an error line: a static body is one the front
// end may batch by itself. The combiner's own object stays shown; renderers with an unknown
// mesh are skipped; with nothing to combine nothing changes.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/render/CombinedMesh.h"
#include "game/platform/render/InstancedMesh.h"

namespace vg {

class MeshCombiner : public Component {
  VG_COMPONENT(MeshCombiner)
 public:
  std::vector<ObjectRef> roots;
  int instancingThreshold = 0;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, roots, instancingThreshold); }
  void start() override;
  // Builds the combined and instanced meshes now; false (nothing changed) for a refused list.
  bool combine();
};

}  // namespace vg
