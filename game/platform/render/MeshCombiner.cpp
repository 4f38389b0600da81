#include "game/platform/render/MeshCombiner.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/World.h"

namespace vg {

namespace {

void collect(GameObject& o, std::vector<Renderer*>& out) {
  if (!o.activeInHierarchy()) return;
  for (Renderer* r : o.getComponents<Renderer>())
    if (r->enabled()) out.push_back(r);
  for (GameObject* c : o.children()) collect(*c, out);
}

// The mesh moved into the world as its object stands: scaled, turned, then placed.
void appendInWorld(MeshData& into, const MeshData& mesh, const Transform& t) {
  const Vec3 scale = t.lossyScale(), at = t.position();
  const Quat turn = t.rotation();
  const auto base = static_cast<std::uint32_t>(into.vertices.size());
  for (MeshVertex v : mesh.vertices) {
    v.position = turn * (v.position * scale) + at;
    const Vec3 n{scale.x != 0 ? v.normal.x / scale.x : 0, scale.y != 0 ? v.normal.y / scale.y : 0,
                 scale.z != 0 ? v.normal.z / scale.z : 0};
    v.normal = (turn * n).normalized();
    into.vertices.push_back(v);
  }
  for (std::uint32_t i : mesh.indices) into.indices.push_back(base + i);
}

// An object that does more than show its body (a building's collider the car bumps into, a
// door's trigger) keeps working: only its body goes. One that is only a body is hidden whole.
bool onlyABody(const GameObject& o) {
  for (const auto& c : o.components())
    if (!dynamic_cast<const Renderer*>(c.get())) return false;
  return true;
}

}  // namespace

void MeshCombiner::start() { combine(); }

bool MeshCombiner::combine() {
  std::vector<Renderer*> found;
  if (roots.empty()) collect(gameObject(), found);
  for (const ObjectRef& r : roots)
    if (GameObject* o = r.get()) collect(*o, found);
  for (const Renderer* r : found)
    if (r->isStatic) {
      log().error("MeshCombiner " + gameObject().path() + ": " + r->gameObject().path() +
                  " is marked static already: nothing is combined");
      return false;
    }
  std::map<std::string, int> uses;
  for (const Renderer* r : found) ++uses[r->mesh];
  // One group per material and draw order.
  std::map<std::pair<const Material*, int>, std::vector<Renderer*>> groups;
  for (Renderer* r : found) {
    if (primitiveMesh(r->mesh).vertices.empty()) continue;
    if (instancingThreshold > 0 && uses[r->mesh] >= instancingThreshold) continue;
    const Material* m = r->material.get();
    groups[{m, m ? m->renderQueue : 2000}].push_back(r);
  }
  int n = 0;
  for (auto& [key, members] : groups) {
    GameObject& holder = world().createObject("Combinado" + std::to_string(n++), &gameObject());
    auto& combined = holder.addComponent<CombinedMesh>();
    combined.material = Ref<Material>(const_cast<Material*>(key.first));
    combined.renderQueue = key.second;
    for (Renderer* r : members) {
      appendInWorld(combined.mesh, primitiveMesh(r->mesh), r->transform());
      ++combined.sources;
      // The combiner's own object stays, its body goes.
      if (&r->gameObject() == &gameObject() || !onlyABody(r->gameObject())) r->setEnabled(false);
      else r->gameObject().setActive(false);
    }
  }
  return true;
}

}  // namespace vg
