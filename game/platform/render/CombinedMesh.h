#pragma once
// One mesh the rendering optimizer made of many renderers of one material and draw order, in
// world coordinates; the front end draws it as one body.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/render/MeshBuilder.h"
#include "game/platform/render/Rendering.h"

namespace vg {

class CombinedMesh : public Component {
  VG_COMPONENT(CombinedMesh)
 public:
  MeshData mesh;  // in world coordinates
  Ref<Material> material;
  int renderQueue = 2000;
  int sources = 0;  // how many renderers it stands for
  void fields(FieldVisitor& v) override {
    v.field("material", material, Optional);
    VG_FIELDS(v, renderQueue, sources);
  }
};

}  // namespace vg
