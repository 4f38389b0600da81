#pragma once
// One of the rendering optimizer's instanced meshes as the 3D view holds it: every copy's
// matrices, made once; the copies a frame draws, into the shadow map and in the lit pass;
// and how they lie in the batch drawn: the shadow map's first, then the lit ones in runs of
// those the same lamps reach (so no copy pays for a lamp that does not reach it; by day, or
// for what glows by itself, that is one run).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/window/view3d/GlInstances.h"
#include "game/platform/render/InstancedMesh.h"

namespace app {

struct CopyRun {
  unsigned lampMask;  // the lamps that reach each of its copies
  int first, count;   // in the batch
};

class CopySet {
 public:
  CopySet(const GlMesh& mesh, const vg::InstancedMesh& copies);
  std::size_t size() const { return all_.size(); }

  // The frame's choice, copy by copy (an index into the instanced mesh's copies).
  void clearChosen();
  void choose(std::uint32_t copy, bool intoShadowMap);
  bool nothingChosen() const { return shown_.empty(); }
  int shadowCount() const { return static_cast<int>(shadowed_.size()); }

  // Lays the chosen copies in the batch and says its runs; `lampsOf` gives the lamps that
  // reach a copy (its model matrix), and is not asked for one that takes no light.
  void arrange(bool takesLight, const std::function<unsigned(const glm::mat4&)>& lampsOf, std::vector<CopyRun>& runs);
  const GlInstances& batch() const { return *batch_; }

 private:
  std::unique_ptr<GlInstances> batch_;
  std::vector<InstanceMatrices> all_;
  std::vector<std::uint32_t> shadowed_, shown_;
  // Kept for their memory from frame to frame.
  std::vector<std::pair<unsigned, std::uint32_t>> byLamps_;
  std::vector<InstanceMatrices> laid_;
};

}  // namespace app
