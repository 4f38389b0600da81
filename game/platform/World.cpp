/*
 * Owns the game objects and drives their components through a frame: waiting starts, fixed steps,
 * update, due sequences and calls, late update, then the removal of destroyed objects and a
 * waiting scene load. A component enters the run lists only when it is both started and live, and
 * updateLive keeps that true as objects and components are switched. While building_ is set, new
 * objects stay out of the scene and hear no hooks; runCreationSteps lets them in once the whole
 * tree stands. destroy only queues an object, and flushDestroyed clears the raw pointers to it
 * before freeing it.
 */
#include "game/platform/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "game/platform/Event.h"
#include "game/platform/Physics.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace vg {

World::World(Services& services, const ClassRegistry& registry)
    : services_(services), registry_(registry), triggers_(std::make_unique<TriggerSystem>(*this)) {}

World::~World() {
  // Objects go before the scheduler's sequences can look at them; lifelines die with them.
  for (auto& o : objects_) o->life_->alive = false;
  objects_.clear();
}

// The world owns the object; the reference stays good while objects_ grows, because the vector
// holds pointers. Made during a build, the object is not in the scene yet, so attaching components
// to it runs no hooks.
GameObject& World::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  o.inScene_ = !building_;
  if (parent) o.setParent(parent);
  return o;
}

// One list per class, rebuilt only when the structure version has moved since it was filled. The
// match is on the exact class, and components of inactive objects are included. A later call may
// refill the same vector, so a caller should not hold on to it across structure changes.
const std::vector<Component*>& World::componentsOfClass(const ClassInfo& info) const {
  ClassList& l = classLists_[&info];
  if (l.version != structureVersion_) {
    l.components.clear();
    for (const auto& o : objects_)
      if (!o->destroyed())
        for (const auto& c : o->components())
          if (&c->classInfo() == &info) l.components.push_back(c.get());
    l.version = structureVersion_;
  }
  return l.components;
}

void World::componentAttached(Component& c) {
  // The attach number fixes the component's place in the run lists for good, however often it is
  // switched off and on.
  c.order_ = ++attachCount_;
  if (auto* col = dynamic_cast<Collider*>(&c)) triggers_->add(*col);
  GameObject& o = c.gameObject();
  // Not in the scene or not active: wake gives the component its awake later, when the object
  // enters the scene or is activated.
  if (!o.inScene_ || !o.activeInHierarchy()) return;
  // The flag is set before the hook, so an awake that leads back here or into wake does not run
  // twice.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  updateLive(c);
}

// Acts only on a change: wasLive_ is the state the component was last told, so repeated calls with
// the same state run no hook. A component that has not started yet is queued for its start and
// joins the run lists there, which keeps update from coming before start.
void World::updateLive(Component& c) {
  const bool now = c.isActiveAndEnabled();
  if (now == c.wasLive_) return;
  c.wasLive_ = now;
  // The runs change before the hook runs, so one that switches itself back is right.
  if (c.started_) now ? joinRuns(c) : leaveRuns(c);
  if (now) {
    c.onEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  } else {
    c.onDisable();
  }
}

void World::wake(GameObject& o) {
  // Per component: its creation step, then its enable step, as the engine has it.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!o.activeInHierarchy()) return;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    updateLive(c);
  }
}

void World::liveStateChanged(GameObject& o) {
  ++activeVersion_;
  triggers_->liveChanged(o);
  if (!o.inScene_) return;
  if (o.activeInHierarchy()) {
    wake(o);
  } else {
    // Switching off gives no awake: components that were never live have nothing to report, and
    // updateLive passes over them.
    for (std::size_t i = 0; i < o.components_.size(); ++i) updateLive(*o.components_[i]);
  }
}

void World::transformMoved(GameObject& o) { triggers_->moved(o); }

void World::componentEnabledChanged(Component& c) {
  if (&c.classInfo() == &ClassInfo::of<Collider>()) triggers_->changed(static_cast<Collider&>(c));
  GameObject& o = c.gameObject();
  if (!o.inScene_ || !o.activeInHierarchy()) return;
  updateLive(c);
}

void World::runCreationSteps(const std::vector<GameObject*>& created) {
  // The whole group enters the scene before the first hook runs, so an awake that activates
  // another new object reaches that object's components through liveStateChanged. The second loop
  // then finds them awoken and live and does not repeat their hooks.
  for (GameObject* o : created) o->inScene_ = true;
  for (GameObject* o : created)
    if (o->activeInHierarchy() && !o->destroyed()) wake(*o);
}

void World::runPendingStarts() {
  // Starting one component may enable others; they start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Cleared even when the start is skipped, so a component switched off before its turn is
    // queued again when it is next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Marked started and put in the runs before start() is called: a start() that disables its own
    // component then takes it out again through updateLive.
    c->started_ = true;
    if (c->wasLive_) joinRuns(*c);
    c->start();
  }
  startQueue_.clear();
}

namespace {
constexpr std::uint8_t kRunHooks[] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate};  // by RunKind
}  // namespace

// Keeps each list sorted by attach number, so components run in the order they were attached, not
// enabled. With 2, 5 and 9 in the list, 7 goes in before 9. One already present is left alone.
void World::joinRuns(Component& c) {
  for (int k = 0; k < kRunKinds; ++k) {
    if (!(c.classInfo().hooks & kRunHooks[k])) continue;
    auto& items = runs_[k].items;
    const auto at = std::lower_bound(items.begin(), items.end(), c.order_,
                                     [](const Component* x, std::uint64_t order) { return x->order_ < order; });
    if (at != items.end() && *at == &c) continue;
    items.insert(at, &c);
    runs_[k].changed = true;
  }
}

void World::leaveRuns(Component& c) {
  for (int k = 0; k < kRunKinds; ++k) {
    if (!(c.classInfo().hooks & kRunHooks[k])) continue;
    auto& items = runs_[k].items;
    // The binary search relies on the order joinRuns keeps; a component that is not in the list is
    // passed over.
    const auto at = std::lower_bound(items.begin(), items.end(), c.order_,
                                     [](const Component* x, std::uint64_t order) { return x->order_ < order; });
    if (at == items.end() || *at != &c) continue;
    items.erase(at);
    runs_[k].changed = true;
  }
}

template <class Fn>
void World::run(RunList& list, Fn&& fn) {
  // The walk keeps its place by the order of the last one it called: a step that switches
  // others on or off changes the list under it. One switched on ahead of the walk is called
  // this frame, one switched off before its turn is not, none is called twice.
  list.changed = false;
  std::uint64_t last = 0;
  for (std::size_t i = 0;; ++i) {
    if (list.changed) {
      list.changed = false;
      // Example: the list is 2, 5, 9 and the step of 5 switches off 2. The list is now 5, 9 and i
      // has moved on to 2, past the end; the first order above 5 is at index 1, so 9 still gets
      // its turn.
      i = static_cast<std::size_t>(std::upper_bound(list.items.begin(), list.items.end(), last,
                                                    [](std::uint64_t order, const Component* x) {
                                                      return order < x->order_;
                                                    }) -
                                   list.items.begin());
    }
    if (i >= list.items.size()) return;
    Component& c = *list.items[i];
    last = c.order_;
    fn(c);
  }
}

void World::runFixedSteps(float dt) {
  constexpr int kMaxStepsPerFrame = 8;  // a long stall must not snowball
  Time& t = services_.time;
  fixedAccumulator_ += dt;
  const float frameDelta = t.deltaTime;
  int steps = 0;
  // Whole steps are taken and the rest is carried over: with a step of 0.02, a frame of 0.05 s
  // runs two and leaves 0.01. The small slack keeps rounding in the sums from pushing a due step
  // to the next frame.
  while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && steps < kMaxStepsPerFrame) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
    // Components read deltaTime in fixedUpdate too, so it holds the fixed step here and gets the
    // frame's value back after the loop.
    t.deltaTime = t.fixedDeltaTime;
    run(runs_[kRunFixed], [](Component& c) { c.fixedUpdate(); });
    services_.physics2d.step(t.fixedDeltaTime);
    triggers_->step();
  }
  // Time beyond the eighth step is dropped, not caught up: at a step of 0.02, a frame of 0.5 s
  // simulates 0.16 and forgets 0.34.
  if (steps == kMaxStepsPerFrame) fixedAccumulator_ = 0;
  t.deltaTime = frameDelta;
}

void World::frame(float dt) {
  inFrame_ = true;
  Time& t = services_.time;
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;
  services_.log->setFrame(t.frameCount);
  // Set before any start or update runs, so waits and delays begun in them count from this frame's
  // time.
  scheduler_.beginFrame(t.time);
  // The advert service's answers reach the game here, between frames, on its own thread.
  services_.ads.advance(dt);

  runPendingStarts();
  runFixedSteps(t.deltaTime);
  run(runs_[kRunUpdate], [](Component& c) { c.update(); });
  scheduler_.run(t.time);
  run(runs_[kRunLate], [](Component& c) { c.lateUpdate(); });
  flushDestroyed();
  // Lowered before the scene load, so the objects that load destroys are not marked as waiting for
  // a frame's end.
  inFrame_ = false;
  if (hasPendingScene_) {
    // Lowered before loading, so a loadScene called from an awake of the new scene stays pending
    // until the end of the next frame.
    hasPendingScene_ = false;
    loadSceneNow(pendingScene_);
  }
  services_.input.endFrame();
}

void World::destroy(GameObject& object) {
  if (object.destroyed()) return;
  // Asked mid-frame (by a handler, a step), it goes at the end of this frame and hears no
  // more contacts before; asked between frames, the next frame's steps still reach it.
  if (inFrame_) object.removing_ = true;
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
    pendingDestroy_.push_back(&object);
}

void World::flushDestroyed() {
  if (pendingDestroy_.empty()) return;
  std::vector<GameObject*> doomed;
  // Gathers whole subtrees, parents before children. An object queued together with its parent is
  // taken once.
  auto collect = [&doomed](auto& self, GameObject* o) -> void {
    if (o->destroyed() || std::find(doomed.begin(), doomed.end(), o) != doomed.end()) return;
    doomed.push_back(o);
    for (GameObject* c : o->children_) self(self, c);
  };
  for (GameObject* o : pendingDestroy_) collect(collect, o);
  pendingDestroy_.clear();

  // The disable hooks run before any lifeline drops, so a hook can still reach the other doomed
  // objects.
  for (GameObject* o : doomed)
    for (auto& c : o->components_)
      if (c->wasLive_) {
        c->wasLive_ = false;
        c->onDisable();
      }
  // From here on the doomed count as destroyed. The run lists, start queue, triggers and surviving
  // parents hold plain pointers to them and must let go before objects_ frees them in the last
  // step.
  for (GameObject* o : doomed) o->life_->alive = false;
  structureChanged();
  auto dead = [](Component* c) { return c->gameObject().destroyed(); };
  for (RunList& r : runs_)
    if (std::erase_if(r.items, dead)) r.changed = true;
  std::erase_if(startQueue_, dead);
  triggers_->forgetDestroyed();
  for (GameObject* o : doomed)
    if (o->parent_ && !o->parent_->destroyed()) std::erase(o->parent_->children_, o);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); });
}

void World::keepAcrossLoads(GameObject& object) {
  // The mark goes on the root, because loadSceneNow looks at roots only and destroys a tree as a
  // whole.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keepAcrossLoads_ = true;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyed() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyed() && o->tag() == tag) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->parent_ && !o->destroyed()) out.push_back(o.get());
  return out;
}

GameObject* World::findByPath(std::string_view path) const { return findByPath(nullptr, path); }

// Follows names separated by slashes, from the roots when `from` is null. "A/B" finds the root A,
// then its child B. An empty part, as in "", "/A", "A//B" or "A/", gives null. The first root with
// the name is taken, without trying a second of the same name.
GameObject* World::findByPath(GameObject* from, std::string_view path) const {
  GameObject* current = from;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part.empty()) return nullptr;
    GameObject* next = nullptr;
    if (!current) {
      for (const auto& o : objects_)
        if (!o->parent_ && !o->destroyed() && o->name() == part) {
          next = o.get();
          break;
        }
    } else {
      next = current->findChild(part);
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) return current;
    start = slash + 1;
  }
}

void World::loadScene(const std::string& name) {
  if (sceneExists_ && !sceneExists_(name)) {
    services_.log->error("there is no scene named \"" + name + "\"; staying in \"" + sceneName_ + "\"");
    return;
  }
  // Once a scene runs, loads wait for the end of the frame: the caller (a button's listener,
  // say) must not see its own objects vanish under it.
  if (inFrame_ || !sceneName_.empty()) {
    // A later request in the same frame replaces the earlier one.
    pendingScene_ = name;
    hasPendingScene_ = true;
  } else {
    loadSceneNow(name);
  }
}

void World::loadSceneNow(const std::string& name) {
  // Checked before anything is destroyed, so the current scene survives this error.
  if (!sceneSource_) throw std::runtime_error("no scene source to load \"" + name + "\" from");
  for (GameObject* root : roots())
    if (!root->keepAcrossLoads_) destroy(*root);
  flushDestroyed();

  // The old objects are already gone, so everything from this index on belongs to the new scene.
  const std::size_t first = objects_.size();
  building_ = true;
  try {
    sceneSource_(*this, name);
  } catch (...) {
    building_ = false;
    // Destroying the new roots takes their children along; kept objects lie below `first` and are
    // not touched.
    for (std::size_t i = first; i < objects_.size(); ++i)
      if (!objects_[i]->parent_) destroy(*objects_[i]);
    flushDestroyed();
    throw;
  }
  building_ = false;
  // Set before the creation steps: a loadScene called from one of them then waits instead of
  // loading inside this load.
  sceneName_ = name;
  std::vector<GameObject*> created;
  for (std::size_t i = first; i < objects_.size(); ++i) created.push_back(objects_[i].get());
  runCreationSteps(created);
}

void World::checkScene(const std::string& name) {
  for (GameObject* root : buildSceneAside(name)) destroy(*root);
  flushDestroyed();
}

// Builds the scene but leaves out the creation steps, so its components never awake or start. The
// world still owns the objects; the caller gets their roots and destroys them when done, as
// checkScene does.
std::vector<GameObject*> World::buildSceneAside(const std::string& name) {
  if (!sceneSource_) throw std::runtime_error("no scene source to check \"" + name + "\" with");
  const std::size_t first = objects_.size();
  building_ = true;
  try {
    sceneSource_(*this, name);
  } catch (...) {
    building_ = false;
    for (std::size_t i = first; i < objects_.size(); ++i)
      if (!objects_[i]->parent_) destroy(*objects_[i]);
    flushDestroyed();
    throw;
  }
  building_ = false;
  std::vector<GameObject*> roots;
  for (std::size_t i = first; i < objects_.size(); ++i)
    if (!objects_[i]->parent_) roots.push_back(objects_[i].get());
  return roots;
}

namespace {

// Points references inside a copied tree at the copies; references elsewhere stay.
class CopyRemapper final : public FieldVisitor {
 public:
  explicit CopyRemapper(const std::unordered_map<const GameObject*, GameObject*>& map) : map_(map) {}
  void field(const char*, ObjectRef& r, Need) override { remap(r); }
  void field(const char*, std::vector<ObjectRef>& v) override {
    for (ObjectRef& r : v) remap(r);
  }
  void field(const char*, ComponentRefBase& r, Need) override { remap(r); }
  void field(const char*, ComponentRefArrayBase& v) override {
    for (std::size_t i = 0; i < v.size(); ++i) remap(v.at(i));
  }
  void field(const char*, Event& e) override {
    for (auto& b : e.sceneBindings()) remap(b.target);
  }
  void field(const char*, RecordListBase& v) override {
    for (std::size_t i = 0; i < v.size(); ++i) v.visit(i, *this);
  }

 private:
  void remap(ObjectRef& r) {
    // Null and objects outside the copied tree are not in the map, so those references stay as
    // they are.
    if (auto it = map_.find(r.get()); it != map_.end()) r = ObjectRef(it->second);
  }
  void remap(ComponentRefBase& r) {
    Component* c = r.getBase();
    if (!c) return;
    auto it = map_.find(&c->gameObject());
    if (it == map_.end()) return;
    const auto& from = c->gameObject().components();
    // Copies are attached in the order of their source, so the index carries over: a reference to
    // the source's third component is bound to the copy's third.
    for (std::size_t i = 0; i < from.size(); ++i)
      if (from[i].get() == c) r.bind(it->second->components()[i].get());
  }
  const std::unordered_map<const GameObject*, GameObject*>& map_;
};

}  // namespace

bool World::copyScene(const std::vector<GameObject*>& roots) {
  if (!building_) throw std::logic_error("a scene is copied only while it is being loaded");
  // The whole tree is checked before the first object is made, so a false return leaves the world
  // unchanged.
  auto copyable = [](auto& self, const GameObject& o) -> bool {
    for (const auto& c : o.components())
      if (!c->classInfo().copy) return false;
    for (const GameObject* child : o.children())
      if (!self(self, *child)) return false;
    return true;
  };
  for (const GameObject* root : roots)
    if (!copyable(copyable, *root)) return false;
  std::unordered_map<const GameObject*, GameObject*> map;
  std::vector<GameObject*> created;
  auto copyTree = [&](auto& self, const GameObject& from, GameObject* toParent) -> void {
    GameObject& to = createObject(from.name(), toParent);
    to.setTag(from.tag());
    to.setLayer(from.layer());
    to.setActive(from.activeSelf());
    to.transform().copyLocal(from.transform());
    if (from.keepAcrossLoads_) keepAcrossLoads(to);
    map[&from] = &to;
    created.push_back(&to);
    for (const auto& c : from.components()) to.attach(c->classInfo().copy(*c));
    for (const GameObject* child : from.children()) self(self, *child, &to);
  };
  for (const GameObject* root : roots) copyTree(copyTree, *root, nullptr);
  // References are turned only after the last object is copied, since one may point to an object
  // further on in the tree.
  CopyRemapper remapper(map);
  for (GameObject* o : created)
    for (auto& c : o->components()) c->fields(remapper);
  return true;
}

GameObject& World::instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
  std::unordered_map<const GameObject*, GameObject*> map;
  std::vector<GameObject*> created;
  // Inside a scene build the flag stays raised afterwards, and the copies get their creation steps
  // with the rest of that scene.
  const bool wasBuilding = building_;
  building_ = true;
  auto copyTree = [&](auto& self, const GameObject& from, GameObject* toParent) -> GameObject& {
    GameObject& to = createObject(from.name(), toParent);
    to.setTag(from.tag());
    to.setLayer(from.layer());
    to.setActive(from.activeSelf());
    to.transform().setLocalPosition(from.transform().localPosition());
    to.transform().setLocalRotation(from.transform().localRotation());
    to.transform().setLocalScale(from.transform().localScale());
    map[&from] = &to;
    created.push_back(&to);
    for (const auto& c : from.components()) {
      if (!c->classInfo().copy) throw std::logic_error("component " + c->classInfo().name + " cannot be copied");
      to.attach(c->classInfo().copy(*c));
    }
    for (const GameObject* child : from.children()) self(self, *child, &to);
    return to;
  };
  GameObject* rootPtr = nullptr;
  try {
    rootPtr = &copyTree(copyTree, source, parent);
  } catch (...) {
    // A copy that cannot be made leaves nothing half-built behind.
    building_ = wasBuilding;
    for (GameObject* o : created) destroy(*o);
    flushDestroyed();
    throw;
  }
  GameObject& root = *rootPtr;
  building_ = wasBuilding;
  CopyRemapper remapper(map);
  for (GameObject* o : created)
    for (auto& c : o->components()) c->fields(remapper);
  // Position and rotation are world values, so they are set with the parent in place, and before
  // the creation steps, so an awake sees the final pose. The scale stays the source's local one.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  if (!building_) runCreationSteps(created);
  return root;
}

}  // namespace vg
