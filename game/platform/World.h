#pragma once
// The engine's world: every live object, the scene they came from, and the frame loop that
// calls their components in the engine's order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/Sequence.h"

namespace vg {

struct Services;
class ClassRegistry;
class TriggerSystem;

class World {
 public:
  // Builds the objects of a scene by name; throws on a scene that cannot be built.
  using SceneSource = std::function<void(World&, const std::string& sceneName)>;

  World(Services& services, const ClassRegistry& registry);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Services& services() const { return services_; }
  const ClassRegistry& registry() const { return registry_; }
  Scheduler& scheduler() { return scheduler_; }
  TriggerSystem& triggers() { return *triggers_; }

  // Objects. Outside a scene build a new object's creation steps run as soon as it is active.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Destroyed at the end of the frame; references to it read as empty from then on.
  void destroy(GameObject& object);
  void keepAcrossLoads(GameObject& object);
  // A copy of a template object and its children, with references inside the copied tree
  // pointing at the copies.
  GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);

  // Searches; the ones by tag see only objects active in the hierarchy, in creation order.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // "HUD/Dinheiro/MoneyUI" from the scene root, active or not.
  GameObject* findByPath(std::string_view path) const;
  // A path below `from` ("Dinheiro/MoneyUI").
  GameObject* findByPath(GameObject* from, std::string_view path) const;
  std::vector<GameObject*> roots() const;
  // The first component of class T in creation order, on an object active in the hierarchy
  // (or on any object with includeInactive).
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* c = o->template getComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Scenes. The first load happens at once; later ones at the end of the (next) frame.
  void setSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
  void loadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // Builds the scene aside, runs none of its steps, and throws on the first fault.
  void checkScene(const std::string& name);
  // The same, keeping what was built: the roots of the scene, none of it woken. A world that
  // keeps a checked scene holds nothing else, so that its paths meant what they mean in a load.
  std::vector<GameObject*> buildSceneAside(const std::string& name);
  // While a scene is being loaded (from its scene source): copies of `roots`, objects of a
  // world that built a scene aside, and of everything under them, made in the order they were
  // built, their references among them pointing at the copies: the scene as building it from
  // its files makes it. False, and nothing made, when a component there cannot be copied.
  bool copyScene(const std::vector<GameObject*>& roots);
  // Loads asked for by the game are refused with an error line when this says no.
  void setSceneExists(std::function<bool(const std::string&)> exists) { sceneExists_ = std::move(exists); }

  // One whole frame of `dt` seconds of real time, in this order: the pending start-up steps
  // (those that become live during them start in the same pass), the fixed steps the
  // accumulated time asks for (each: the fixed steps of the components, the 2D physics, the
  // trigger contacts), the per-frame steps, the timed sequences, the late steps, then the
  // objects destroyed during the frame go, and a scene load asked for happens.
  //
  // Each step visits only the components that have something to do: started, active and
  // enabled, of a class that has that step, in the order they were attached. A component
  // added during the frame starts at the next frame's start-up steps; one switched on during
  // a step is visited in it when its turn is still ahead, one switched off before its turn is
  // not, and none twice; one destroyed during the frame is visited until the frame's end.
  void frame(float dt);
  bool inFrame() const { return inFrame_; }

  // Counts changes of the hierarchy and of the components on objects, so what is derived
  // from them (a collider's rigid body) is looked up again only after one.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void structureChanged() {
    ++structureVersion_;
    ++stateVersion_;
  }
  // Counts changes of any object's active-in-hierarchy state, so an answer derived from
  // them can be kept until one.
  std::uint64_t activeVersion() const { return activeVersion_; }
  // Counts changes of any object's own active flag and of any component's enabled flag (and
  // everything structureVersion counts): what a step sets on objects and components stays as
  // it set it until this moves.
  std::uint64_t stateVersion() const { return stateVersion_; }
  void stateChanged() { ++stateVersion_; }
  // The components of exactly this class on the objects not destroyed, in the objects' order,
  // found again only after the structure changed and shared by all who ask (the HUD's
  // canvases each ask for the panels every frame, and at start after every change).
  const std::vector<Component*>& componentsOfClass(const ClassInfo& info) const;

  // Used by objects and components to keep the engine's lists in step.
  void componentAttached(Component& c);
  void liveStateChanged(GameObject& object);
  void transformMoved(GameObject& object);  // a watched transform (or a parent) changed
  void componentEnabledChanged(Component& c);

 private:
  void loadSceneNow(const std::string& name);
  void runCreationSteps(const std::vector<GameObject*>& created);
  void wake(GameObject& object);
  void updateLive(Component& c);
  void runPendingStarts();
  void runFixedSteps(float dt);
  void destroyNow(GameObject& object);
  void flushDestroyed();
  // The components of one per-frame step that have something to do: started, active and
  // enabled, in the order they were attached; kept as they come and go.
  struct RunList {
    std::vector<Component*> items;
    bool changed = false;  // since the walk over it last found its place
  };
  enum RunKind : std::uint8_t { kRunUpdate, kRunLate, kRunFixed, kRunKinds };
  void joinRuns(Component& c);
  void leaveRuns(Component& c);
  template <class Fn>
  void run(RunList& list, Fn&& fn);

  Services& services_;
  const ClassRegistry& registry_;
  Scheduler scheduler_;
  std::unique_ptr<TriggerSystem> triggers_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> startQueue_;
  RunList runs_[kRunKinds];
  std::uint64_t attachCount_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  SceneSource sceneSource_;
  std::function<bool(const std::string&)> sceneExists_;
  std::string sceneName_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool building_ = false;
  bool inFrame_ = false;
  double fixedAccumulator_ = 0;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t activeVersion_ = 0;
  std::uint64_t stateVersion_ = 0;
  struct ClassList {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Component*> components;
  };
  mutable std::unordered_map<const ClassInfo*, ClassList> classLists_;
};

}  // namespace vg
