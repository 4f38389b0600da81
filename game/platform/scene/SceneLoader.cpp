#include "game/platform/scene/SceneLoader.h"

#include <yaml-cpp/yaml.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"

namespace vg {
namespace {

// Where a fault is: the file, the line of the node, and the object, component and field.
struct Place {
  std::string file;
  int line = 0;
  std::string object;
  std::string component;
  std::string field;
};

[[noreturn]] void fail(const Place& at, const std::string& what) {
  std::ostringstream m;
  m << at.file << ":" << at.line << ":";
  if (!at.object.empty()) m << " object \"" << at.object << "\"";
  if (!at.component.empty()) m << ", component " << at.component;
  if (!at.field.empty()) m << ", field \"" << at.field << "\"";
  m << ": " << what;
  throw SceneError(m.str());
}

int lineOf(const YAML::Node& n) { return n.Mark().line + 1; }

// A key of a map, its value, and the line of the key (a block value starts below it).
struct Entry {
  std::string key;
  YAML::Node value;
  int keyLine;
};

// Keys of a map in order, refusing duplicates (YAML accepts them silently).
std::vector<Entry> entries(const YAML::Node& map, Place at) {
  std::vector<Entry> out;
  std::set<std::string> seen;
  for (auto it = map.begin(); it != map.end(); ++it) {
    at.line = lineOf(it->first);
    if (!it->first.IsScalar()) fail(at, "a key must be a plain word");
    std::string key = it->first.as<std::string>();
    if (!seen.insert(key).second) fail(at, "\"" + key + "\" is given twice");
    out.push_back({std::move(key), it->second, at.line});
  }
  return out;
}

template <class T>
T scalar(const YAML::Node& n, const Place& at, const char* what) {
  if (!n.IsScalar()) fail(at, std::string("expected ") + what);
  try {
    return n.as<T>();
  } catch (const YAML::BadConversion&) {
    fail(at, std::string("expected ") + what + ", found \"" + n.Scalar() + "\"");
  }
}

std::vector<float> numbers(const YAML::Node& n, const Place& at, std::size_t minCount, std::size_t maxCount,
                           const char* what) {
  if (!n.IsSequence() || n.size() < minCount || n.size() > maxCount) fail(at, std::string("expected ") + what);
  std::vector<float> out;
  for (const auto& e : n) out.push_back(scalar<float>(e, at, what));
  return out;
}

// A reference waiting for every object of the scene to exist.
struct PendingRef {
  Place at;
  std::string path;
  GameObject* holder;
  std::function<void(GameObject* target, const Place& at)> bind;
};

class Builder;

// Applies one component's YAML fields through its field list.
class FieldReader final : public FieldVisitor {
 public:
  FieldReader(Builder& b, GameObject& holder, std::vector<Entry> values, Place at)
      : builder_(b), holder_(holder), values_(std::move(values)), at_(std::move(at)) {}

  void field(const char* name, bool& v) override {
    if (auto* n = take(name)) v = scalar<bool>(*n, here(name, *n), "true or false");
  }
  void field(const char* name, int& v) override {
    if (auto* n = take(name)) v = scalar<int>(*n, here(name, *n), "a whole number");
  }
  void field(const char* name, float& v) override {
    if (auto* n = take(name)) v = scalar<float>(*n, here(name, *n), "a number");
  }
  void field(const char* name, std::string& v) override {
    if (auto* n = take(name)) v = n->IsNull() ? std::string() : scalar<std::string>(*n, here(name, *n), "a text");
  }
  void field(const char* name, std::string& v, Choices allowed) override {
    if (auto* n = take(name)) {
      const Place at = here(name, *n);
      std::string chosen = n->IsNull() ? std::string() : scalar<std::string>(*n, at, "a text");
      if (!isChoice(allowed, chosen)) fail(at, "\"" + chosen + "\" is not one of " + choiceList(allowed));
      v = std::move(chosen);
    }
  }
  void field(const char* name, Vec2& v) override {
    if (auto* n = take(name)) {
      auto f = numbers(*n, here(name, *n), 2, 2, "[x, y]");
      v = {f[0], f[1]};
    }
  }
  void field(const char* name, Vec3& v) override {
    if (auto* n = take(name)) v = vec3(*n, here(name, *n));
  }
  void field(const char* name, Color& v) override {
    if (auto* n = take(name)) {
      auto f = numbers(*n, here(name, *n), 3, 4, "[r, g, b] or [r, g, b, a]");
      v = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
    }
  }
  void field(const char* name, std::vector<float>& v) override {
    if (auto* n = take(name)) v = list<float>(*n, here(name, *n), "a list of numbers");
  }
  void field(const char* name, std::vector<int>& v) override {
    if (auto* n = take(name)) v = list<int>(*n, here(name, *n), "a list of whole numbers");
  }
  void field(const char* name, std::vector<std::string>& v) override {
    if (auto* n = take(name)) v = list<std::string>(*n, here(name, *n), "a list of texts");
  }
  void field(const char* name, std::vector<Vec3>& v) override {
    if (auto* n = take(name)) {
      const Place at = here(name, *n);
      if (!n->IsSequence()) fail(at, "expected a list of [x, y, z]");
      v.clear();
      for (const auto& e : *n) v.push_back(vec3(e, here(name, e)));
    }
  }
  void field(const char* name, ObjectRef& v, Need need) override;
  void field(const char* name, std::vector<ObjectRef>& v) override;
  void field(const char* name, ComponentRefBase& v, Need need) override;
  void field(const char* name, ComponentRefArrayBase& v) override;
  void field(const char* name, Event& v) override;
  void field(const char* name, RecordListBase& v) override {
    const YAML::Node* n = take(name);
    if (!n) return;
    const Place at = here(name, *n);
    if (!n->IsSequence()) fail(at, "expected a list of records");
    v.resize(n->size());
    for (std::size_t i = 0; i < n->size(); ++i) {
      const YAML::Node e = (*n)[i];
      Place rp = here(name, e);
      rp.field = std::string(name) + "[" + std::to_string(i) + "]";
      if (!e.IsMap()) fail(rp, "a record is a map of its fields");
      FieldReader record(builder_, holder_, entries(e, rp), rp);
      record.prefix_ = rp.field + ".";
      v.visit(i, record);
      record.finish();
    }
  }

  void finish() {
    for (const Entry& e : values_) {
      if (used_.count(e.key)) continue;
      Place p = here(e.key.c_str(), e.value);
      p.line = e.keyLine;
      fail(p, "no such field");
    }
  }

 private:
  const YAML::Node* take(const char* name) {
    for (Entry& e : values_) {
      if (e.key == name) {
        used_.insert(e.key);
        return &e.value;
      }
    }
    return nullptr;
  }
  Place here(const char* name, const YAML::Node& n) const {
    Place p = at_;
    p.field = prefix_ + name;
    p.line = lineOf(n);
    return p;
  }
  Place missing(const char* name) const {
    Place p = at_;
    p.field = prefix_ + name;
    return p;
  }
  static Vec3 vec3(const YAML::Node& n, const Place& at) {
    auto f = numbers(n, at, 3, 3, "[x, y, z]");
    return {f[0], f[1], f[2]};
  }
  template <class T>
  static std::vector<T> list(const YAML::Node& n, const Place& at, const char* what) {
    if (!n.IsSequence()) fail(at, std::string("expected ") + what);
    std::vector<T> out;
    for (const auto& e : n) out.push_back(scalar<T>(e, at, what));
    return out;
  }
  // A reference is written as the target's path; empty or null leaves it unset.
  static bool emptyRef(const YAML::Node& n) { return n.IsNull() || (n.IsScalar() && n.Scalar().empty()); }
  void refer(const YAML::Node& n, const Place& at, std::function<void(GameObject*, const Place&)> bind);

  Builder& builder_;
  GameObject& holder_;
  std::vector<Entry> values_;
  std::set<std::string> used_;
  Place at_;
  std::string prefix_;  // "points[3]." inside a record
};

class Builder {
 public:
  Builder(World& world, const std::string& file)
      : world_(world), file_(file), baseDir_(std::filesystem::path(file).parent_path()), pending_(ownPending_),
        roots_(ownRoots_) {}
  // A part of a scene: its references resolve with the whole scene's.
  Builder(World& world, const std::string& file, std::filesystem::path baseDir, int depth,
          std::vector<PendingRef>& pending, std::vector<GameObject*>& roots)
      : world_(world), file_(file), baseDir_(std::move(baseDir)), depth_(depth), pending_(pending), roots_(roots) {}

  void build(std::string_view text) {
    const YAML::Node root = parse(text);
    Place at{file_, 1};
    const auto objects = objectList(root, at);
    if (objects)
      for (const auto& o : *objects) buildObject(o, nullptr);
    resolve();
  }

  YAML::Node parse(std::string_view text) const {
    try {
      return YAML::Load(std::string(text));
    } catch (const YAML::ParserException& e) {
      Place at{file_, e.mark.line + 1};
      fail(at, e.msg);
    }
  }

  // The "objects" list of a scene or a part; none for an empty file.
  std::optional<YAML::Node> objectList(const YAML::Node& root, Place at) const {
    if (root.IsNull()) return std::nullopt;
    if (!root.IsMap()) fail(at, "a scene file is a map with the key \"objects\"");
    std::optional<YAML::Node> objects;
    for (auto& [key, node, keyLine] : entries(root, at)) {
      if (key == "objects") objects = node;
      else if (key == "scene") {  // a title for readers; the file name is the scene's name
      } else {
        at.line = lineOf(node);
        fail(at, "unknown key \"" + key + "\" (a scene has \"objects\")");
      }
    }
    if (!objects || objects->IsNull()) return std::nullopt;
    at.line = lineOf(*objects);
    if (!objects->IsSequence()) fail(at, "\"objects\" must be a list of objects");
    return objects;
  }

  void addPending(PendingRef r) { pending_.push_back(std::move(r)); }
  const std::string& file() const { return file_; }

 private:
  void buildObject(const YAML::Node& node, GameObject* parent) {
    Place at{file_, lineOf(node)};
    at.object = parent ? parent->path() + "/?" : "?";
    if (!node.IsMap()) fail(at, "an object is a map with at least a \"name\"");
    auto keys = entries(node, at);
    if (keys.size() == 1 && keys[0].key == "include") {
      include(keys[0].value, parent, at);
      return;
    }
    const YAML::Node* name = nullptr;
    for (auto& [k, v, keyLine] : keys)
      if (k == "name") name = &v;
    if (!name) fail(at, "the object has no \"name\"");
    const std::string objectName = scalar<std::string>(*name, at, "a name");
    if (objectName.empty() || objectName.find('/') != std::string::npos)
      fail(at, "an object's name must be non-empty and without \"/\"");

    GameObject& o = world_.createObject(objectName, parent);
    if (!parent) roots_.push_back(&o);
    at.object = o.path();
    if ((parent ? parent->findChild(objectName) : firstRoot(objectName)) != &o)
      fail(at, "another object at this path has the same name; paths must be unique");

    const YAML::Node* components = nullptr;
    const YAML::Node* children = nullptr;
    for (auto& [k, v, keyLine] : keys) {
      Place f = at;
      f.line = lineOf(v);
      f.field = k;
      if (k == "name") continue;
      if (k == "tag") o.setTag(scalar<std::string>(v, f, "a tag"));
      else if (k == "layer") {
        const int layer = scalar<int>(v, f, "a layer from 0 to 31");
        if (layer < 0 || layer > 31) fail(f, "a layer is from 0 to 31");
        o.setLayer(layer);
      }
      else if (k == "active") o.setActive(scalar<bool>(v, f, "true or false"));
      else if (k == "position") o.transform().setLocalPosition(vec3(v, f));
      else if (k == "rotation") o.transform().setLocalEulerAngles(vec3(v, f));
      else if (k == "scale") o.transform().setLocalScale(vec3(v, f));
      else if (k == "keepAcrossLoads") {
        if (scalar<bool>(v, f, "true or false")) world_.keepAcrossLoads(o);
      } else if (k == "components") components = &v;
      else if (k == "children") children = &v;
      else fail(f, "unknown object key (name, tag, layer, active, position, rotation, scale, components, children)");
    }
    if (components) {
      Place f = at;
      f.line = lineOf(*components);
      if (!components->IsSequence()) fail(f, "\"components\" must be a list");
      for (const auto& c : *components) buildComponent(c, o, at);
    }
    if (children) {
      Place f = at;
      f.line = lineOf(*children);
      if (!children->IsSequence()) fail(f, "\"children\" must be a list of objects");
      for (const auto& c : *children) buildObject(c, &o);
    }
  }

  // "- include: parts/garagem.yaml" puts that file's objects here, under the same parent.
  // Included paths are relative to the scene's folder and stay inside it.
  void include(const YAML::Node& node, GameObject* parent, Place at) {
    at.line = lineOf(node);
    at.field = "include";
    const std::string rel = scalar<std::string>(node, at, "the path of a scene part");
    const std::filesystem::path relPath(rel);
    bool outside = relPath.is_absolute() || rel.empty();
    for (const auto& part : relPath)
      if (part == "..") outside = true;
    if (outside || relPath.extension() != ".yaml") fail(at, "\"" + rel + "\" must be a .yaml file inside the scene's folder");
    if (depth_ >= 8) fail(at, "parts include each other too deeply (a loop?)");
    const std::filesystem::path file = baseDir_ / relPath;
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(at, "cannot read the scene part " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    Builder part(world_, file.string(), baseDir_, depth_ + 1, pending_, roots_);
    part.buildPart(text.str(), parent);
  }

  void buildPart(std::string_view text, GameObject* parent) {
    const YAML::Node root = parse(text);
    Place at{file_, 1};
    const auto objects = objectList(root, at);
    if (objects)
      for (const auto& o : *objects) buildObject(o, parent);
  }

  GameObject* firstRoot(std::string_view name) const {
    for (GameObject* r : roots_)
      if (r->name() == name) return r;
    return nullptr;
  }

  static Vec3 vec3(const YAML::Node& n, const Place& at) {
    auto f = numbers(n, at, 3, 3, "[x, y, z]");
    return {f[0], f[1], f[2]};
  }

  void buildComponent(const YAML::Node& node, GameObject& o, Place at) {
    at.line = lineOf(node);
    if (!node.IsMap()) fail(at, "a component is a map with its \"type\" and fields");
    auto keys = entries(node, at);
    std::string type;
    bool enabled = true;
    std::vector<Entry> values;
    for (auto& [k, v, keyLine] : keys) {
      Place f = at;
      f.line = lineOf(v);
      if (k == "type") type = scalar<std::string>(v, f, "a component class name");
      else if (k == "enabled") {
        f.field = "enabled";
        enabled = scalar<bool>(v, f, "true or false");
      } else values.push_back({k, v, keyLine});
    }
    if (type.empty()) fail(at, "the component has no \"type\"");
    at.component = type;
    const ClassInfo* info = world_.registry().find(type);
    if (!info || !info->make) fail(at, "unknown component class \"" + type + "\"");
    Component& c = o.attach(info->make());
    FieldReader reader(*this, o, std::move(values), at);
    c.fields(reader);
    reader.finish();
    c.setEnabled(enabled);
  }

  void resolve() {
    for (PendingRef& r : pending_) {
      GameObject* target = find(r.path, *r.holder);
      if (!target) fail(r.at, "no object at path \"" + r.path + "\"");
      r.bind(target, r.at);
    }
  }

  // Paths are from the scene root; "./X" and "../X" are from the object holding the field.
  GameObject* find(const std::string& path, GameObject& holder) const {
    if (path == ".") return &holder;
    if (path.starts_with("./") || path.starts_with("../")) {
      GameObject* at = &holder;
      std::string_view rest = path;
      while (true) {
        if (rest.starts_with("./")) rest.remove_prefix(2);
        else if (rest.starts_with("../")) {
          at = at->parent();
          if (!at) return nullptr;
          rest.remove_prefix(3);
        } else break;
      }
      return rest.empty() ? at : world_.findByPath(at, rest);
    }
    // The scene's own objects come before those kept from an earlier scene.
    const auto slash = path.find('/');
    if (GameObject* root = firstRoot(std::string_view(path).substr(0, slash))) {
      return slash == std::string::npos ? root : world_.findByPath(root, path.substr(slash + 1));
    }
    return world_.findByPath(path);
  }

  World& world_;
  std::string file_;
  std::filesystem::path baseDir_;
  int depth_ = 0;
  std::vector<PendingRef> ownPending_;
  std::vector<GameObject*> ownRoots_;
  std::vector<PendingRef>& pending_;
  std::vector<GameObject*>& roots_;
};

void FieldReader::refer(const YAML::Node& n, const Place& at, std::function<void(GameObject*, const Place&)> bind) {
  if (!n.IsScalar()) fail(at, "expected the path of an object");
  builder_.addPending({at, n.Scalar(), &holder_, std::move(bind)});
}

void FieldReader::field(const char* name, ObjectRef& v, Need need) {
  const YAML::Node* n = take(name);
  if (!n || emptyRef(*n)) {
    if (need == Required) fail(n ? here(name, *n) : missing(name), "this reference must be set");
    return;
  }
  refer(*n, here(name, *n), [&v](GameObject* target, const Place&) { v = ObjectRef(target); });
}

void FieldReader::field(const char* name, std::vector<ObjectRef>& v) {
  const YAML::Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->IsSequence()) fail(at, "expected a list of object paths");
  v.assign(n->size(), ObjectRef());
  for (std::size_t i = 0; i < n->size(); ++i) {
    const YAML::Node e = (*n)[i];
    if (emptyRef(e)) continue;
    refer(e, here(name, e), [&v, i](GameObject* target, const Place&) { v[i] = ObjectRef(target); });
  }
}

namespace {
void bindComponent(ComponentRefBase& ref, GameObject* target, const Place& at) {
  for (const auto& c : target->components()) {
    if (ref.accepts(*c)) {
      ref.bind(c.get());
      return;
    }
  }
  fail(at, "object \"" + target->path() + "\" has no " + ref.targetClassName() + " component");
}
}  // namespace

void FieldReader::field(const char* name, ComponentRefBase& v, Need need) {
  const YAML::Node* n = take(name);
  if (!n || emptyRef(*n)) {
    if (need == Required) fail(n ? here(name, *n) : missing(name), "this reference must be set");
    return;
  }
  refer(*n, here(name, *n), [&v](GameObject* target, const Place& at) { bindComponent(v, target, at); });
}

void FieldReader::field(const char* name, ComponentRefArrayBase& v) {
  const YAML::Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->IsSequence()) fail(at, "expected a list of object paths");
  v.resize(n->size());
  for (std::size_t i = 0; i < n->size(); ++i) {
    const YAML::Node e = (*n)[i];
    if (emptyRef(e)) continue;
    refer(e, here(name, e), [&v, i](GameObject* target, const Place& p) { bindComponent(v.at(i), target, p); });
  }
}

// A binding: {target: PATH, call: Class.Operation, arg: VALUE}.
void FieldReader::field(const char* name, Event& v) {
  const YAML::Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->IsSequence()) fail(at, "expected a list of {target, call, arg} bindings");
  for (const auto& b : *n) {
    const Place bp = here(name, b);
    if (!b.IsMap()) fail(bp, "a binding is {target: PATH, call: Class.Operation, arg: VALUE}");
    std::optional<YAML::Node> target, call, arg;
    for (auto& [k, val, keyLine] : entries(b, bp)) {
      if (k == "target") target = val;
      else if (k == "call") call = val;
      else if (k == "arg") arg = val;
      else fail(here(name, val), "unknown binding key \"" + k + "\" (target, call, arg)");
    }
    if (!target || !call) fail(bp, "a binding needs a \"target\" and a \"call\"");
    const std::string callText = scalar<std::string>(*call, bp, "Class.Operation");
    const auto dot = callText.find('.');
    if (dot == std::string::npos) fail(bp, "\"call\" must be Class.Operation, found \"" + callText + "\"");
    const std::string className = callText.substr(0, dot);
    const std::string opName = callText.substr(dot + 1);

    Event::SceneBinding binding;
    binding.className = className;
    ArgKind kind;
    if (className == "GameObject") {
      binding.objectOperation = findObjectOperation(opName);
      if (!binding.objectOperation) fail(bp, "objects have no operation \"" + opName + "\"");
      kind = binding.objectOperation->arg;
    } else {
      const ClassInfo* info = holder_.world().registry().find(className);
      if (!info) fail(bp, "unknown component class \"" + className + "\"");
      binding.operation = info->findOperation(opName);
      if (!binding.operation) fail(bp, className + " has no operation \"" + opName + "\"");
      kind = binding.operation->arg;
    }
    const Place ap = arg ? here(name, *arg) : bp;
    if (kind == ArgKind::None && arg) fail(ap, callText + " takes no argument");
    if (kind != ArgKind::None && !arg) fail(ap, callText + " needs an \"arg\" (" + argKindName(kind) + ")");
    switch (kind) {
      case ArgKind::None: break;
      case ArgKind::Bool: binding.argument = scalar<bool>(*arg, ap, "true or false"); break;
      case ArgKind::Int: binding.argument = scalar<int>(*arg, ap, "a whole number"); break;
      case ArgKind::Float: binding.argument = scalar<float>(*arg, ap, "a number"); break;
      case ArgKind::String: binding.argument = scalar<std::string>(*arg, ap, "a text"); break;
    }
    const std::size_t index = v.sceneBindings().size();
    v.addSceneBinding(std::move(binding));
    refer(*target, here(name, *target), [&v, index](GameObject* t, const Place& p) {
      Event::SceneBinding& sb = v.sceneBindings()[index];
      if (sb.operation && !t->getComponent(sb.className))
        fail(p, "object \"" + t->path() + "\" has no " + sb.className + " component to call");
      sb.target = ObjectRef(t);
    });
  }
}

}  // namespace

void buildScene(World& world, std::string_view text, const std::string& fileName) {
  Builder(world, fileName).build(text);
}

void buildSceneFile(World& world, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot read the scene file");
  std::ostringstream text;
  text << in.rdbuf();
  buildScene(world, text.str(), file.string());
}

bool isValidSceneName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

std::filesystem::path scenePath(const std::filesystem::path& dir, std::string_view name) {
  return dir / (std::string(name) + ".yaml");
}

World::SceneSource sceneSourceFromDirectory(std::filesystem::path dir) {
  return [dir = std::move(dir)](World& world, const std::string& name) {
    if (!isValidSceneName(name)) throw SceneError("\"" + name + "\" is not a scene name (letters, digits, _ and -)");
    const auto file = scenePath(dir, name);
    if (!std::filesystem::exists(file)) throw SceneError("no scene named \"" + name + "\" (" + file.string() + ")");
    buildSceneFile(world, file);
  };
}

}  // namespace vg
