#include "game/platform/render/MeshCombiner.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Physics.h"
#include "game/platform/Reflection.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleController.h"

namespace vg {

namespace {

// A body that goes somewhere (a vehicle, a traffic car, a character, anything with a rigid
// body that code moves): a merged or instanced copy would stay behind.
bool moves(const GameObject& o) {
  return o.getComponentInParent<VehicleController>() || o.getComponentInParent<TrafficCar>() ||
         o.getComponentInParent<Character>() || o.getComponentInParent<Rigidbody>();
}

void collect(GameObject& o, std::vector<Renderer*>& out) {
  if (!o.activeInHierarchy() || moves(o)) return;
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
// street light's lamp, a pole holding the lamp as its child) keeps working: only its body
// goes. One that is only a body is hidden whole.
bool onlyABody(const GameObject& o) {
  if (!o.children().empty()) return false;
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
  // Merged: one group per material and draw order. Instanced: one per mesh, material, draw
  // order and shadow casting (a street light's glowing lamp casts none).
  std::map<std::pair<const Material*, int>, std::vector<Renderer*>> merged;
  std::map<std::tuple<std::string, const Material*, int, bool>, std::vector<Renderer*>> instanced;
  for (Renderer* r : found) {
    if (primitiveMesh(r->mesh).vertices.empty()) continue;
    const Material* m = r->material.get();
    const int queue = m ? m->renderQueue : 2000;
    if (instancingThreshold > 0 && uses[r->mesh] >= instancingThreshold)
      instanced[{r->mesh, m, queue, r->castShadows}].push_back(r);
    else
      merged[{m, queue}].push_back(r);
  }
  int n = 0;
  for (auto& [key, members] : merged) {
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
  n = 0;
  for (auto& [key, members] : instanced) {
    GameObject& holder = world().createObject("Instanciado" + std::to_string(n++), &gameObject());
    auto& copies = holder.addComponent<InstancedMesh>();
    std::tie(copies.mesh, std::ignore, copies.renderQueue, copies.castShadows) = key;
    copies.material = Ref<Material>(const_cast<Material*>(std::get<1>(key)));
    for (Renderer* r : members) {
      const Transform& t = r->transform();
      copies.instances.push_back({&r->gameObject(), t.position(), t.rotation(), t.lossyScale()});
      // Only the body goes: the copy is drawn while its object is shown, so hiding the
      // object (a tree taken away) still hides its copy.
      r->setEnabled(false);
    }
  }
  return true;
}

}  // namespace vg
