/*
 * Computes the model and normal matrices of the copies once, then turns each frame's choice into
 * one buffer layout and a list of runs to draw. A frame goes clearChosen, choose for each copy
 * wanted, then arrange, which fills the batch; the runs and shadowCount describe that batch until
 * the choice is changed.
 */
#include "app/window/view3d/CopySet.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace app {

CopySet::CopySet(const GlMesh& mesh, const vg::InstancedMesh& copies) : batch_(std::make_unique<GlInstances>(mesh)) {
  for (const vg::MeshInstance& c : copies.instances) {
    const glm::mat4 model = glm::translate(glm::mat4(1), {c.position.x, c.position.y, c.position.z}) *
                            glm::mat4_cast(glm::quat(c.rotation.w, c.rotation.x, c.rotation.y, c.rotation.z)) *
                            glm::scale(glm::mat4(1), {c.scale.x, c.scale.y, c.scale.z});
    all_.push_back({model, glm::transpose(glm::inverse(glm::mat3(model)))});
  }
}

void CopySet::clearChosen() {
  shadowed_.clear();
  shown_.clear();
}

void CopySet::choose(std::uint32_t copy, bool intoShadowMap) {
  shown_.push_back(copy);
  if (intoShadowMap) shadowed_.push_back(copy);
}

void CopySet::arrange(bool takesLight, const std::function<unsigned(const glm::mat4&)>& lampsOf,
                      std::vector<CopyRun>& runs) {
  byLamps_.clear();
  for (std::uint32_t i : shown_) byLamps_.push_back({takesLight ? lampsOf(all_[i].model) : 0u, i});
  // Brings equal masks side by side so that each mask makes one run; copies with the same mask
  // keep the order they were chosen in.
  std::stable_sort(byLamps_.begin(), byLamps_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  laid_.clear();
  for (std::uint32_t i : shadowed_) laid_.push_back(all_[i]);
  for (const auto& [mask, i] : byLamps_) laid_.push_back(all_[i]);
  batch_->set(laid_);
  runs.clear();
  // Lit runs start after the shadow copies: with 2 of those and lit masks 0, 0, 5 the runs are {0,
  // 2, 2} and {5, 4, 1}.
  const int first = shadowCount();
  for (std::size_t b = 0; b < byLamps_.size();) {
    std::size_t e = b;
    while (e < byLamps_.size() && byLamps_[e].first == byLamps_[b].first) ++e;
    runs.push_back({byLamps_[b].first, first + static_cast<int>(b), static_cast<int>(e - b)});
    b = e;
  }
}

}  // namespace app
