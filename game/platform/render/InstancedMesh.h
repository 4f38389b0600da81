#pragma once
// One of the kit's meshes that the rendering optimizer found used by many renderers of one
// material, draw order and shadow casting: where each copy stands, so the front end draws
// them all in one call. A copy whose source object is hidden or gone is not drawn; the
// sources' own renderers are off, so nothing is drawn twice.
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/platform/render/Rendering.h"

namespace vg {

struct MeshInstance {
  ObjectRef source;  // the object whose body this copy stands for
  Vec3 position;     // in the world, as the source stood when the scene started
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

class InstancedMesh : public Component {
  VG_COMPONENT(InstancedMesh)
 public:
  std::string mesh = "box";  // one of Renderer::kMeshes
  Ref<Material> material;
  int renderQueue = 2000;
  bool castShadows = true;
  std::vector<MeshInstance> instances;
  void fields(FieldVisitor& v) override {
    v.field("mesh", mesh, Renderer::kMeshes);
    v.field("material", material, Optional);
    VG_FIELDS(v, renderQueue, castShadows);
  }
};

}  // namespace vg
