/*
 * Turns a scene's YAML text into objects in a world, in two passes. Builder walks the parsed tree,
 * creates the objects, attaches their components and fills the fields through a FieldReader;
 * references are only queued on the way, and resolve() binds them once all objects exist. Parts,
 * templates and value files are pulled in where they are named, each read in a Scope that tells a
 * Node its file and its parameters. A fault ends the build through fail() with a SceneError.
 * SceneFiles keeps parsed trees between builds, and parseAhead() fills it on several threads.
 */
#include "game/platform/scene/SceneLoader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <unordered_set>
#include <sstream>
#include <thread>

#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/StopRequest.h"
#include "game/platform/TextFile.h"
#include "game/platform/scene/YamlScalars.h"
#include "game/platform/scene/YamlTree.h"

namespace vg {

// The tree is held by shared_ptr so that a Builder taking it from the cache shares it instead of
// copying it.
struct SceneFiles::Parsed {
  std::shared_ptr<const YamlTree> tree;
};

namespace {

struct Scope;

// A node of a scene file as the builder reads it: the node of its parsed file, the line it
// stands on, and the scope it was read in (its file, and for a template the use that
// expanded it). Made in a template's scope, a value "${name}" is the parameter's own node
// and "R$ ${price}" the text with the parameter's text put in (kept by the node itself: the
// parsed file is shared by every use).
class Node {
 public:
  Node() = default;
  Node(const YamlTree& tree, YamlTree::Index n, const Scope* scope);

  // A made text hides the node it came from: once made_ is set this is a Scalar of size 0 with
  // that text, whatever the tree holds at n_.
  YamlTree::Kind kind() const { return made_ ? YamlTree::Kind::Scalar : tree_->kind(n_); }
  bool isMap() const { return kind() == YamlTree::Kind::Map; }
  bool isSequence() const { return kind() == YamlTree::Kind::Sequence; }
  bool isScalar() const { return kind() == YamlTree::Kind::Scalar; }
  bool isNull() const { return kind() == YamlTree::Kind::Null; }
  const std::string& text() const { return made_ ? *made_ : tree_->text(n_); }
  std::size_t size() const { return made_ ? 0 : tree_->size(n_); }
  // Items are made on demand in this node's scope, so parameters go in while the tree is walked
  // and the tree itself stays unchanged.
  Node operator[](std::size_t i) const { return Node(*tree_, tree_->item(n_, i), scope_); }
  template <class F>
  void eachItem(F f) const {
    for (std::size_t i = 0; i < size(); ++i) f((*this)[i]);
  }
  // The as() overloads report by their result: false for a node that is no scalar or does not read
  // as that type. A null is no scalar, so even the text overload refuses it, and callers that
  // allow a blank test isNull() first.
  bool as(bool& out) const { return isScalar() && yamlBool(text(), out); }
  bool as(int& out) const { return isScalar() && yamlInt(text(), out); }
  bool as(float& out) const { return isScalar() && yamlFloat(text(), out); }
  bool as(std::string& out) const {
    if (!isScalar()) return false;
    out = text();
    return true;
  }
  const YamlTree& tree() const { return *tree_; }
  YamlTree::Index index() const { return n_; }
  int line() const { return line_; }
  const Scope* scope() const { return scope_; }

 private:
  // Not owned, and neither is scope_: the builder keeps the trees and the scopes, so a Node must
  // not outlive the build.
  const YamlTree* tree_ = nullptr;
  YamlTree::Index n_ = 0;
  std::shared_ptr<const std::string> made_;  // a text made from a template's parameters
  const Scope* scope_ = nullptr;
  int line_ = 0;
};

// A file being read: a scene, a part, or one use of a template with its parameters.
struct Scope {
  std::string file;
  const Scope* usedIn = nullptr;  // the scope of the template's use site
  int usedAtLine = 0;
  // Only with this set does Node put parameters in; in any other scope "${name}" stays plain text.
  bool templated = false;
  // Each value keeps the scope it was written in, which is not this one.
  std::map<std::string, Node> parameters;
};

// Where a fault is: the file, the line of the node, and the object, component and field.
struct Place {
  const Scope* scope = nullptr;
  int line = 0;
  std::string object;
  std::string component;
  std::string field;
};

Place placeOf(const Node& n) { return Place{n.scope(), n.line()}; }

[[noreturn]] void fail(const Place& at, const std::string& what) {
  std::ostringstream m;
  m << (at.scope ? at.scope->file : std::string("?")) << ":" << at.line << ":";
  if (!at.object.empty()) m << " object \"" << at.object << "\"";
  if (!at.component.empty()) m << ", component " << at.component;
  if (!at.field.empty()) m << (at.object.empty() ? " field \"" : ", field \"") << at.field << "\"";
  m << (at.object.empty() && at.field.empty() ? " " : ": ") << what;
  // A fault inside a template names every use that led to it, innermost first.
  for (const Scope* s = at.scope; s && s->usedIn; s = s->usedIn)
    m << (s == at.scope ? " (in the template used at " : ", used at ") << s->usedIn->file << ":" << s->usedAtLine
      << (s->usedIn->usedIn ? "" : ")");
  throw SceneError(m.str());
}

// Calls `f` with each "${name}" in `text`; "$${" is a plain "${".
template <class F>
void eachParameter(const std::string& text, F f) {
  // `f` gets the bounds of the whole "${name}" and the bare name: for "R$ ${price}" these are 3,
  // 11 and "price". An opening without a "}" after it ends the search, and the rest counts as
  // plain text.
  for (std::size_t i = text.find("${"); i != std::string::npos; i = text.find("${", i)) {
    if (i > 0 && text[i - 1] == '$') {
      i += 2;
      continue;
    }
    const std::size_t close = text.find('}', i);
    if (close == std::string::npos) return;
    f(i, close + 1, text.substr(i + 2, close - i - 2));
    i = close + 1;
  }
}

Node::Node(const YamlTree& tree, YamlTree::Index n, const Scope* scope)
    : tree_(&tree), n_(n), scope_(scope), line_(tree.line(n)) {
  // Lists and maps pass through untouched: their items and values get their parameters when they
  // are made into Nodes in turn.
  if (!scope || !scope->templated || tree.kind(n) != YamlTree::Kind::Scalar) return;
  const std::string& text = tree.text(n);
  if (text.find('$') == std::string::npos) return;
  Place at{scope, line_};
  auto value = [&](const std::string& name) -> const Node& {
    const auto it = scope->parameters.find(name);
    if (it == scope->parameters.end()) fail(at, "no parameter \"" + name + "\"");
    return it->second;
  };
  // The whole value one parameter: its node as given, a number, a list or a map alike.
  if (text.size() > 3 && text.starts_with("${") && text.back() == '}' && text.find('}') == text.size() - 1) {
    *this = value(text.substr(2, text.size() - 3));
    // The copy brought the parameter's tree, scope and line along, so a later fault points to
    // where the value was written, and the items of a list given as a parameter are read in that
    // scope, not in the template's.
    return;
  }
  // The template's own text loses the "$" of each "$${"; a parameter's text goes in as given.
  auto literal = [](std::string piece) {
    // The search goes on behind the "${" just left, so "$${a}" becomes "${a}" and is not touched
    // again.
    for (std::size_t i = piece.find("$${"); i != std::string::npos; i = piece.find("$${", i + 2)) piece.erase(i, 1);
    return piece;
  };
  std::string out;
  std::size_t from = 0;
  // Joins the text piece by piece: "R$ ${price}" with price 50 takes "R$ ", then "50", then the
  // empty rest, giving "R$ 50".
  eachParameter(text, [&](std::size_t begin, std::size_t end, const std::string& name) {
    const Node& v = value(name);
    // A null is refused here as well: a parameter left blank can be a whole value but not a piece
    // of a text.
    if (!v.isScalar()) fail(at, "parameter \"" + name + "\" is not a plain value, so it cannot stand inside a text");
    out += literal(text.substr(from, begin - from)) + v.text();
    from = end;
  });
  out += literal(text.substr(from));
  made_ = std::make_shared<const std::string>(std::move(out));
}

// A key of a map, its value, and the line of the key (a block value starts below it).
struct Entry {
  std::string key;
  Node value;
  int keyLine;
};

// Keys of a map in order, refusing duplicates (YAML accepts them silently).
std::vector<Entry> entries(const Node& map, Place at) {
  std::vector<Entry> out;
  // Anything but a map gives no entries and no fault, so callers that need a map check for it
  // first.
  if (!map.isMap()) return out;
  const YamlTree& tree = map.tree();
  const std::size_t count = tree.size(map.index());
  out.reserve(count);
  // Most maps have a handful of keys, looked through; a long one gets a set.
  std::unordered_set<std::string_view> seen;
  for (std::size_t i = 0; i < count; ++i) {
    const YamlTree::Index k = tree.key(map.index(), i);
    at.line = tree.line(k);
    if (tree.kind(k) != YamlTree::Kind::Scalar) fail(at, "a key must be a plain word");
    const std::string& key = tree.text(k);
    // Up to 16 keys, each is compared with those before it; from 17 on the set does it. The set's
    // views point into the tree's own text, which outlives this call.
    const bool repeated = count > 16 ? !seen.insert(key).second
                                     : std::any_of(out.begin(), out.end(), [&](const Entry& e) { return e.key == key; });
    if (repeated) fail(at, "\"" + key + "\" is given twice");
    // Only the value becomes a Node and has parameters put in; the key is taken as written, so a
    // parameter cannot supply a key.
    out.push_back({key, Node(tree, tree.value(map.index(), i), map.scope()), at.line});
  }
  return out;
}

// `what` is worded to fit the message: for "a whole number" and the text "abc" it says: expected a
// whole number, found "abc".
template <class T>
T scalar(const Node& n, const Place& at, const char* what) {
  if (!n.isScalar()) fail(at, std::string("expected ") + what);
  T out{};
  if (!n.as(out)) fail(at, std::string("expected ") + what + ", found \"" + n.text() + "\"");
  return out;
}

// The count is checked before any item is read, so callers may index up to minCount without
// looking; a colour asks for 3 to 4 and tests for the fourth itself.
std::vector<float> numbers(const Node& n, const Place& at, std::size_t minCount, std::size_t maxCount,
                           const char* what) {
  if (!n.isSequence() || n.size() < minCount || n.size() > maxCount) fail(at, std::string("expected ") + what);
  std::vector<float> out;
  n.eachItem([&](const Node& e) { out.push_back(scalar<float>(e, at, what)); });
  return out;
}

// A reference waiting for every object of the scene to exist.
struct PendingRef {
  Place at;
  std::string path;
  // Where a path starting with "./" or "../" is counted from.
  GameObject* holder;
  // Writes the found target into a field it captured by reference, so that field must stay at its
  // address until resolve() has run.
  std::function<void(GameObject* target, const Place& at)> bind;
};

class Builder;

// Applies one component's YAML fields through its field list.
class FieldReader final : public FieldVisitor {
 public:
  FieldReader(Builder& b, GameObject& holder, std::vector<Entry> values, Place at)
      : builder_(b), holder_(holder), values_(std::move(values)), at_(std::move(at)) {}

  // The overloads for plain values share one pattern: take() looks for the entry, and when the
  // file has none the field keeps the default its class gave it.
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
    // A key with nothing after it means an empty text here, while the number and bool fields
    // refuse a blank.
    if (auto* n = take(name)) v = n->isNull() ? std::string() : scalar<std::string>(*n, here(name, *n), "a text");
  }
  void field(const char* name, std::string& v, Choices allowed) override {
    if (auto* n = take(name)) {
      const Place at = here(name, *n);
      std::string chosen = n->isNull() ? std::string() : scalar<std::string>(*n, at, "a text");
      // A blank goes through the same check, so it passes only where the list has an empty name:
      // kTextures does, kMeshes does not.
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
      // A missing alpha is full: [1, 0, 0] is stored as {1, 0, 0, 1}.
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
      if (!n->isSequence()) fail(at, "expected a list of [x, y, z]");
      // A given list replaces the default items instead of adding to them, and an empty one clears
      // them.
      v.clear();
      n->eachItem([&](const Node& e) { v.push_back(vec3(e, here(name, e))); });
    }
  }
  void field(const char* name, ObjectRef& v, Need need) override;
  void field(const char* name, std::vector<ObjectRef>& v) override;
  void field(const char* name, ComponentRefBase& v, Need need) override;
  void field(const char* name, ComponentRefArrayBase& v) override;
  void field(const char* name, Event& v) override;
  void field(const char* name, RecordListBase& v) override {
    const Node* n = take(name);
    if (!n) return;
    const Place at = here(name, *n);
    if (!n->isSequence()) fail(at, "expected a list of records");
    // Sized once, before any record is read: references inside the records are queued with the
    // addresses of their fields, and growing the list afterwards could move those.
    v.resize(n->size());
    for (std::size_t i = 0; i < n->size(); ++i) {
      const Node e = (*n)[i];
      Place rp = here(name, e);
      rp.field = std::string(name) + "[" + std::to_string(i) + "]";
      if (!e.isMap()) fail(rp, "a record is a map of its fields");
      // A record is read like a small component, by a reader over its own entries that shares the
      // builder and the holder. With the prefix, a bad "x" in the fourth record of "points" is
      // reported as points[3].x.
      FieldReader record(builder_, holder_, entries(e, rp), rp);
      record.prefix_ = rp.field + ".";
      v.visit(i, record);
      record.finish();
    }
  }

  // Must run after the fields have been visited: an entry that none of them took is a misspelt or
  // foreign key, and the load fails instead of dropping it in silence.
  void finish() {
    for (const Entry& e : values_) {
      // The entry's distance from the start of values_ is its index in used_.
      if (used_[&e - values_.data()]) continue;
      Place p = here(e.key.c_str(), e.value);
      // The fault lies in the key, not the value: inside a template the value may have come from
      // the use's file, while the key stands in the component's own.
      p.line = e.keyLine;
      p.scope = at_.scope;
      fail(p, "no such field");
    }
  }

 private:
  // Finds the entry and marks it for finish(). The pointer leads into values_, so it is good as
  // long as this reader; null means the file does not give the field.
  const Node* take(const char* name) {
    for (Entry& e : values_) {
      if (e.key == name) {
        used_[&e - values_.data()] = true;
        // A map may be an {include: ...}; the entry is overwritten with the value of that file,
        // while any other map comes back unchanged.
        if (e.value.isMap()) e.value = includedValue(e.value, here(name, e.value));
        return &e.value;
      }
    }
    return nullptr;
  }
  // For a value that is given: file and line come from its node, which may stand in another file
  // than the component does.
  Place here(const char* name, const Node& n) const {
    Place p = at_;
    p.field = prefix_ + name;
    p.scope = n.scope();
    p.line = n.line();
    return p;
  }
  // For a field that is not given there is no node to point at, so the fault is placed at the
  // component itself.
  Place missing(const char* name) const {
    Place p = at_;
    p.field = prefix_ + name;
    return p;
  }
  static Vec3 vec3(const Node& n, const Place& at) {
    auto f = numbers(n, at, 3, 3, "[x, y, z]");
    return {f[0], f[1], f[2]};
  }
  template <class T>
  static std::vector<T> list(const Node& n, const Place& at, const char* what) {
    if (!n.isSequence()) fail(at, std::string("expected ") + what);
    std::vector<T> out;
    n.eachItem([&](const Node& e) { out.push_back(scalar<T>(e, at, what)); });
    return out;
  }
  // A reference is written as the target's path; empty or null leaves it unset.
  static bool emptyRef(const Node& n) { return n.isNull() || (n.isScalar() && n.text().empty()); }
  void refer(const Node& n, const Place& at, std::function<void(GameObject*, const Place&)> bind);
  Node includedValue(const Node& n, const Place& at);

  Builder& builder_;
  GameObject& holder_;
  std::vector<Entry> values_;
  // Must stay declared below values_, because its size is taken from it while the reader is being
  // constructed.
  std::vector<bool> used_ = std::vector<bool>(values_.size());  // taken by a field
  Place at_;
  std::string prefix_;  // "points[3]." inside a record
};

// A scene file, a part or a template, parsed once per build however often it is used, with
// the parameters its values name.
struct ParsedFile {
  std::string file;
  std::shared_ptr<const YamlTree> tree;
  bool scanned = false;  // parameters are looked for once the file is used as a template
  std::set<std::string> parameters;
};

// Goes through values and list items but not keys, in step with entries(), which puts parameters
// into values alone.
void collectParameters(const YamlTree& t, YamlTree::Index n, std::set<std::string>& out) {
  switch (t.kind(n)) {
    case YamlTree::Kind::Scalar:
      eachParameter(t.text(n), [&](std::size_t, std::size_t, const std::string& name) { out.insert(name); });
      break;
    case YamlTree::Kind::Sequence:
      for (std::size_t i = 0; i < t.size(n); ++i) collectParameters(t, t.item(n, i), out);
      break;
    case YamlTree::Kind::Map:
      for (std::size_t i = 0; i < t.size(n); ++i) collectParameters(t, t.value(n, i), out);
      break;
    case YamlTree::Kind::Null: break;
  }
}

std::string joined(const std::set<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

std::shared_ptr<const YamlTree> parse(std::string_view text, const std::string& fileName) {
  try {
    return std::make_shared<const YamlTree>(YamlTree::parse(text));
  } catch (const YamlTree::SyntaxError& e) {
    // A text that does not parse has no nodes yet, so a short-lived scope carries the file's name
    // into fail(), which reads it before throwing.
    Scope s;
    s.file = fileName;
    fail(Place{&s, e.line()}, e.what());
  }
}

// Holds the state of a single build: files read, scopes, the chain of files in use and the
// references still to bind. Nothing resets it, so each build takes a new Builder.
class Builder {
 public:
  Builder(World& world, const SceneBuildOptions& options)
      : world_(world), reads_(options.reads), shared_(options.files), maxObjects_(options.maxObjects) {}

  void build(std::string_view text, const std::string& fileName) { build(parse(text, fileName), fileName); }
  void build(std::shared_ptr<const YamlTree> tree, const std::string& fileName) {
    // Included paths count from the scene's folder wherever they are written: a part in parts/
    // names its neighbour as "parts/b.yaml", not "b.yaml".
    baseDir_ = std::filesystem::path(fileName).parent_path();
    Scope& scope = scopes_.emplace_back();
    scope.file = fileName;
    record(fileName, {});
    root_ = std::move(tree);
    buildList(Node(*root_, root_->root(), &scope), nullptr);
    resolve();
  }

  void addPending(PendingRef r) { pending_.push_back(std::move(r)); }

  // A field written as {include: parts/x.yaml} takes the "value" of that file.
  Node fieldValue(const Node& node, const Place& field) {
    Place at = field;
    at.scope = node.scope();
    at.line = node.line();
    const auto keys = entries(node, at);
    // Only a map whose single key is "include" is meant; any other goes back as it is for the
    // field to judge.
    if (keys.size() != 1 || keys[0].key != "include") return node;
    at.line = keys[0].keyLine;
    const std::string rel = scalar<std::string>(keys[0].value, at, "the path of a value file");
    const ParsedFile& f = file(rel, at, "value file");
    // Recorded with the object, component and field it fills, while parts and templates are
    // recorded by file alone.
    record(f.file, field);
    // Not a template's scope, so "${name}" in a value file stays plain text even if the field
    // stands in a template.
    Scope& scope = scopes_.emplace_back();
    scope.file = f.file;
    Place top{&scope, 1, field.object, field.component, field.field};
    if (f.tree->kind(f.tree->root()) != YamlTree::Kind::Map) fail(top, "a value file is a map with the key \"value\"");
    std::optional<Node> value;
    for (auto& [k, v, keyLine] : entries(Node(*f.tree, f.tree->root(), &scope), top)) {
      if (k == "value") value = v;
      else {
        top.line = keyLine;
        fail(top, "unknown key \"" + k + "\" (a value file has \"value\")");
      }
    }
    if (!value) fail(top, "the file has no \"value\"");
    // Handed back as it stands: if this value is itself an {include: ...}, it is not followed
    // again here.
    return *value;
  }

 private:

  void record(const std::string& file, const Place& field) {
    if (reads_) reads_->push_back({file, field.object, field.component, field.field});
  }

  // The objects of a scene, a part or a template under `parent`; a template may also have
  // "defaults" for its parameters (checked by its use). `extraChildren` from a template's
  // use go under its one object.
  void buildList(const Node& root, GameObject* parent, const Node* extraChildren = nullptr) {
    Place at = placeOf(root);
    at.line = 1;
    if (root.isNull()) return;
    if (!root.isMap()) fail(at, "a scene file is a map with the key \"objects\"");
    std::optional<Node> objects;
    for (auto& [key, node, keyLine] : entries(root, at)) {
      if (key == "objects") objects = node;
      else if (key == "scene" || (key == "defaults" && root.scope()->templated)) {
        // a title for readers; the file name is the scene's name. Defaults: read by the use.
      } else {
        at.line = keyLine;
        fail(at, "unknown key \"" + key + "\" (a scene has \"objects\"" +
                     (root.scope()->templated ? ", a template also \"defaults\")" : ")"));
      }
    }
    if (!objects || objects->isNull()) {
      if (extraChildren) fail(at, "the template has no object to put the use's children under");
      return;
    }
    at.line = objects->line();
    if (!objects->isSequence()) fail(at, "\"objects\" must be a list of objects");
    if (extraChildren && objects->size() != 1)
      fail(placeOf(*extraChildren),
           "children given with a template go under its one object, but it makes " + std::to_string(objects->size()));
    objects->eachItem([&](const Node& o) { buildObject(o, parent, extraChildren); });
  }

  // A list item has one of three shapes: a lone "include", a use of a "template", or an object of
  // its own. The first two put their objects under the same parent and return before a name is
  // asked for.
  void buildObject(const Node& node, GameObject* parent, const Node* extraChildren = nullptr) {
    Place at = placeOf(node);
    // Until the name is known a fault shows "?" in its place, as in City/?.
    at.object = parent ? parent->path() + "/?" : "?";
    if (!node.isMap()) fail(at, "an object is a map with at least a \"name\"");
    auto keys = entries(node, at);
    if (keys.size() == 1 && keys[0].key == "include") {
      include(keys[0].value, parent, at);
      return;
    }
    for (const Entry& e : keys)
      if (e.key == "template") {
        useTemplate(keys, parent, at);
        return;
      }
    const Node* name = nullptr;
    for (auto& [k, v, keyLine] : keys)
      if (k == "name") name = &v;
    if (!name) fail(at, "the object has no \"name\"");
    const std::string objectName = scalar<std::string>(*name, placeOf(*name), "a name");
    // Between two objects, the load gives up on a stop, or on a scene that grows too big.
    if (stopRequested()) fail(at, "the load was stopped: the game was asked to quit");
    // Counted over the scene with its parts and templates, and before the object is made: with a
    // limit of 3 the fourth object fails.
    if (++objectCount_ > maxObjects_)
      fail(at, "the scene grows past " + std::to_string(maxObjects_) +
                   " objects once its parts and templates are put in (does a part include another too often?)");
    // find() cuts a path at its first "/" to get the root's name, so a root with a "/" in its own
    // name could not be reached.
    if (objectName.empty() || objectName.find('/') != std::string::npos)
      fail(placeOf(*name), "an object's name must be non-empty and without \"/\"");

    GameObject& o = world_.createObject(objectName, parent);
    // firstRoot() searches this list instead of the world, which may still hold roots kept from an
    // earlier scene.
    if (!parent) roots_.push_back(&o);
    at.object = o.path();
    // If the look-up by name gives another object than the one just made, an earlier sibling
    // already has the name. Roots are compared within this build alone, so one may share its name
    // with a root kept from another scene.
    if ((parent ? parent->findChild(objectName) : firstRoot(objectName)) != &o)
      fail(at, "another object at this path has the same name; paths must be unique");

    const Node* components = nullptr;
    const Node* children = nullptr;
    for (auto& [k, v, keyLine] : keys) {
      Place f = at;
      // A value put in by a parameter stands in another file than its key, so scope and line are
      // taken from each value anew.
      f.scope = v.scope();
      f.line = v.line();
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
        // False does the same as leaving the key out.
        if (scalar<bool>(v, f, "true or false")) world_.keepAcrossLoads(o);
      } else if (k == "components") components = &v;
      else if (k == "children") children = &v;
      else {
        f.line = keyLine;
        fail(f, "unknown object key (name, tag, layer, active, position, rotation, scale, components, children)");
      }
    }
    // Components and children wait until the keys are read, so tag, layer and position are set
    // before the first component is attached, in whatever order the file gives them.
    if (components) {
      if (!components->isSequence()) fail(placeOf(*components), "\"components\" must be a list");
      components->eachItem([&](const Node& c) { buildComponent(c, o, at); });
    }
    // The object's own children come first, then those given at the template's use. Both go
    // through the same name check, so a use cannot add a child under a name the template has
    // already taken.
    for (const Node* list : {children, extraChildren}) {
      if (!list || list->isNull()) continue;
      if (!list->isSequence()) fail(placeOf(*list), "\"children\" must be a list of objects");
      list->eachItem([&](const Node& c) { buildObject(c, &o); });
    }
  }

  // Parts and templates are named by their path in the scene's folder and stay inside it.
  ParsedFile& file(const std::string& rel, const Place& at, const char* what) {
    const std::filesystem::path relPath(rel);
    // The path is judged part by part as written, so "parts/../x.yaml" is refused although it
    // would end up inside the folder.
    bool outside = relPath.is_absolute() || rel.empty();
    for (const auto& part : relPath)
      if (part == "..") outside = true;
    if (outside || relPath.extension() != ".yaml")
      fail(at, "\"" + rel + "\" must be a .yaml file inside the scene's folder");
    auto it = files_.find(rel);
    if (it != files_.end()) return it->second;
    const std::filesystem::path path = baseDir_ / relPath;
    const auto cannot = [&](const std::string& why) {
      fail(at, std::string("cannot read the ") + what + " " + path.string() + ": it " + why);
    };
    std::string why;
    if (shared_) {
      // Null means the file could not be read, which is reported at the line that asked for it. A
      // file that reads but does not parse makes find() throw with a place in that file instead.
      const SceneFiles::Parsed* parsed = shared_->find(path, &why);
      if (!parsed) cannot(why);
      return files_.emplace(rel, ParsedFile{path.string(), parsed->tree}).first->second;
    }
    std::string text;
    if (why = readTextFile(path, text); !why.empty()) cannot(why);
    return files_.emplace(rel, ParsedFile{path.string(), parse(text, path.string())}).first->second;
  }

  // A part or template being built: using it again inside itself would never end.
  void enter(const std::string& rel, const Place& at) {
    // Only the chain of files now being built counts, so the same part may be used twice side by
    // side. If a.yaml includes b.yaml and that includes a.yaml, the chain is a.yaml, b.yaml and
    // the message shows a.yaml -> b.yaml -> a.yaml. The caller takes the entry off again once the
    // file is built.
    for (const std::string& u : using_)
      if (u == rel) {
        std::string loop;
        for (const std::string& x : using_) loop += (loop.empty() ? "" : " -> ") + x;
        fail(at, "\"" + rel + "\" uses itself (" + loop + " -> " + rel + ")");
      }
    using_.push_back(rel);
  }

  // "- include: parts/garagem.yaml" puts that file's objects here, under the same parent.
  void include(const Node& node, GameObject* parent, Place at) {
    at.scope = node.scope();
    at.line = node.line();
    at.field = "include";
    // The path may itself hold parameters when it is written in a template: "parts/${kind}.yaml"
    // with kind "shop" reads parts/shop.yaml.
    const std::string rel = scalar<std::string>(node, at, "the path of a scene part");
    const ParsedFile& f = file(rel, at, "scene part");
    record(f.file, {});
    enter(rel, at);
    // The part gets no parameters, even when a template includes it: "${name}" inside it stays
    // plain text.
    Scope& scope = scopes_.emplace_back();
    scope.file = f.file;
    buildList(Node(*f.tree, f.tree->root(), &scope), parent);
    using_.pop_back();
  }

  // "- template: templates/x.yaml" with "with: {name: value, ...}" builds the template's
  // objects with each "${name}" in them replaced; "children" go under its one object.
  void useTemplate(const std::vector<Entry>& keys, GameObject* parent, Place at) {
    std::optional<Node> path, with, children;
    for (const auto& [k, v, keyLine] : keys) {
      if (k == "template") path = v;
      else if (k == "with") with = v;
      else if (k == "children") children = v;
      else {
        at.line = keyLine;
        at.field = k;
        fail(at, "a template's use has \"template\", \"with\" and \"children\" only");
      }
    }
    at.field = "template";
    at.line = path->line();
    const std::string rel = scalar<std::string>(*path, at, "the path of a template");
    // Not const, as the first use fills in the parameters. The reference stays good while nested
    // files are added to files_, because a std::map does not move its entries.
    ParsedFile& t = file(rel, at, "template");
    if (!t.scanned) {
      collectParameters(*t.tree, t.tree->root(), t.parameters);
      t.scanned = true;
    }
    record(t.file, {});
    Scope& scope = scopes_.emplace_back();
    scope.file = t.file;
    // The link fail() follows to name the use. It is the scope of the use's own site, so a
    // template used inside another makes a chain.
    scope.usedIn = path->scope();
    scope.usedAtLine = path->line();
    scope.templated = true;
    // The template's defaults, then the use's values over them.
    Place top{&scope, 1};
    if (const YamlTree::Index d = t.tree->find(t.tree->root(), "defaults"); d != YamlTree::kNone) {
      // A copy with parameters switched off: none has a value yet, so a "${name}" in a default
      // stays plain text where it would otherwise fail. The copy keeps usedIn, so a fault in the
      // defaults still names the use.
      Scope& plain = scopes_.emplace_back(scope);
      plain.templated = false;
      const Node defaults(*t.tree, d, &plain);
      if (!defaults.isMap()) fail(placeOf(defaults), "\"defaults\" must be a map of parameter values");
      for (auto& [k, v, keyLine] : entries(defaults, placeOf(defaults))) {
        if (!t.parameters.count(k))
          fail(Place{&plain, keyLine}, "a default for \"" + k + "\", which the template never uses");
        scope.parameters.emplace(k, v);
      }
    }
    if (with) {
      at.field = "with";
      if (!with->isMap() && !with->isNull()) fail(placeOf(*with), "\"with\" must be a map of parameter values");
      if (with->isMap())
        for (auto& [k, v, keyLine] : entries(*with, placeOf(*with))) {
          if (!t.parameters.count(k)) {
            at.line = keyLine;
            fail(at, rel + " has no parameter \"" + k + "\" (its parameters: " + joined(t.parameters) + ")");
          }
          // The use wins over the default: with a default price of 10 and a given 50, "${price}"
          // is 50. A parameter given blank counts as given and replaces the default too.
          scope.parameters.insert_or_assign(k, v);
        }
    }
    at.field = "with";
    at.line = path->line();
    // Looks at each parameter found in the file, so a missing one fails here, before the template
    // makes its first object.
    for (const std::string& p : t.parameters)
      if (!scope.parameters.count(p)) fail(at, rel + " needs the parameter \"" + p + "\"");
    enter(rel, at);
    buildList(Node(*t.tree, t.tree->root(), &scope), parent, children ? &*children : nullptr);
    using_.pop_back();
  }

  GameObject* firstRoot(std::string_view name) const {
    for (GameObject* r : roots_)
      if (r->name() == name) return r;
    return nullptr;
  }

  static Vec3 vec3(const Node& n, const Place& at) {
    auto f = numbers(n, at, 3, 3, "[x, y, z]");
    return {f[0], f[1], f[2]};
  }

  void buildComponent(const Node& node, GameObject& o, Place at) {
    at.scope = node.scope();
    at.line = node.line();
    if (!node.isMap()) fail(at, "a component is a map with its \"type\" and fields");
    auto keys = entries(node, at);
    std::string type;
    bool enabled = true;
    // Whatever is neither "type" nor "enabled". Those two never reach the FieldReader, so a class
    // cannot list fields under these names; Light lists its type as "lightType".
    std::vector<Entry> values;
    for (auto& [k, v, keyLine] : keys) {
      Place f = placeOf(v);
      f.object = at.object;
      if (k == "type") type = scalar<std::string>(v, f, "a component class name");
      else if (k == "enabled") {
        f.field = "enabled";
        enabled = scalar<bool>(v, f, "true or false");
      } else values.push_back({k, v, keyLine});
    }
    if (type.empty()) fail(at, "the component has no \"type\"");
    at.component = type;
    const ClassInfo* info = world_.registry().find(type);
    // A class that is registered but has no `make` cannot be built from a file and gets the same
    // message.
    if (!info || !info->make) fail(at, "unknown component class \"" + type + "\"");
    Component& c = o.attach(info->make());
    FieldReader reader(*this, o, std::move(values), at);
    // The component drives the reading: its fields() calls the reader in the class's own order,
    // whatever the order in the file, and finish() then finds the keys nobody asked for.
    c.fields(reader);
    reader.finish();
    // This check can judge plain values only; references stay unbound until resolve().
    if (std::optional<Component::FieldFault> fault = c.fieldFault()) {
      at.field = fault->field;
      fail(at, fault->what);
    }
    c.setEnabled(enabled);
  }

  // Goes through the references in the order they were met. Each brought along the place it was
  // written, so an unknown path is still reported at its own line.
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
      // Each "../" climbs to the parent and each "./" stays: "../../Gate/Lock" on City/House/Door
      // climbs to City and looks for Gate/Lock below it.
      while (true) {
        if (rest.starts_with("./")) rest.remove_prefix(2);
        else if (rest.starts_with("../")) {
          at = at->parent();
          // A root has no parent, so "../X" written on one finds nothing, not even a neighbouring
          // root.
          if (!at) return nullptr;
          rest.remove_prefix(3);
        } else break;
      }
      // With nothing left the object reached is the target: "../" is the parent itself.
      return rest.empty() ? at : world_.findByPath(at, rest);
    }
    // The scene's own objects come before those kept from an earlier scene.
    const auto slash = path.find('/');
    // For "City/Door" this takes the root City and looks for Door below it. Once the scene has
    // such a root the answer comes from it alone, and a kept object with the same path is not
    // tried.
    if (GameObject* root = firstRoot(std::string_view(path).substr(0, slash))) {
      return slash == std::string::npos ? root : world_.findByPath(root, path.substr(slash + 1));
    }
    return world_.findByPath(path);
  }

  World& world_;
  std::vector<SceneFileRead>* reads_;
  SceneFiles* shared_;
  std::size_t maxObjects_;
  std::size_t objectCount_ = 0;
  std::filesystem::path baseDir_;
  std::shared_ptr<const YamlTree> root_;  // the scene's own parsed text
  // A deque, because adding a scope at the end must not move the earlier ones the nodes point to.
  std::deque<Scope> scopes_;  // every node keeps a pointer to its scope until the build ends
  std::map<std::string, ParsedFile> files_;
  // The parts and templates now being built, outermost first; enter() adds to it.
  std::vector<std::string> using_;
  std::vector<PendingRef> pending_;
  std::vector<GameObject*> roots_;
};

// Stands below Builder because it needs the complete class.
Node FieldReader::includedValue(const Node& n, const Place& at) { return builder_.fieldValue(n, at); }

// A node of the wrong kind is caught now, a path that leads nowhere only in resolve().
void FieldReader::refer(const Node& n, const Place& at, std::function<void(GameObject*, const Place&)> bind) {
  if (!n.isScalar()) fail(at, "expected the path of an object");
  builder_.addPending({at, n.text(), &holder_, std::move(bind)});
}

void FieldReader::field(const char* name, ObjectRef& v, Need need) {
  const Node* n = take(name);
  // Absent and blank are treated alike: a fault if the reference is required, otherwise the field
  // is left as it is. Only the place of the fault differs, since an absent field has no line.
  if (!n || emptyRef(*n)) {
    if (need == Required) fail(n ? here(name, *n) : missing(name), "this reference must be set");
    return;
  }
  refer(*n, here(name, *n), [&v](GameObject* target, const Place&) { v = ObjectRef(target); });
}

void FieldReader::field(const char* name, std::vector<ObjectRef>& v) {
  const Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->isSequence()) fail(at, "expected a list of object paths");
  // Blank items stay as unset references, so positions match the file: in [A, "", C] the target C
  // lands at index 2.
  v.assign(n->size(), ObjectRef());
  for (std::size_t i = 0; i < n->size(); ++i) {
    const Node e = (*n)[i];
    if (emptyRef(e)) continue;
    refer(e, here(name, e), [&v, i](GameObject* target, const Place&) { v[i] = ObjectRef(target); });
  }
}

namespace {
// The first component the reference accepts wins, in the order the object holds them, so a second
// one of the same class on that object cannot be named by path.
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
  const Node* n = take(name);
  if (!n || emptyRef(*n)) {
    if (need == Required) fail(n ? here(name, *n) : missing(name), "this reference must be set");
    return;
  }
  refer(*n, here(name, *n), [&v](GameObject* target, const Place& at) { bindComponent(v, target, at); });
}

void FieldReader::field(const char* name, ComponentRefArrayBase& v) {
  const Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->isSequence()) fail(at, "expected a list of object paths");
  v.resize(n->size());
  for (std::size_t i = 0; i < n->size(); ++i) {
    const Node e = (*n)[i];
    if (emptyRef(e)) continue;
    refer(e, here(name, e), [&v, i](GameObject* target, const Place& p) { bindComponent(v.at(i), target, p); });
  }
}

// A binding: {target: PATH, call: Class.Operation, arg: VALUE}.
void FieldReader::field(const char* name, Event& v) {
  const Node* n = take(name);
  if (!n) return;
  const Place at = here(name, *n);
  if (!n->isSequence()) fail(at, "expected a list of {target, call, arg} bindings");
  for (std::size_t bi = 0; bi < n->size(); ++bi) {
    const Node b = (*n)[bi];
    const Place bp = here(name, b);
    if (!b.isMap()) fail(bp, "a binding is {target: PATH, call: Class.Operation, arg: VALUE}");
    std::optional<Node> target, call, arg;
    for (auto& [k, val, keyLine] : entries(b, bp)) {
      if (k == "target") target = val;
      else if (k == "call") call = val;
      else if (k == "arg") arg = val;
      else fail(here(name, val), "unknown binding key \"" + k + "\" (target, call, arg)");
    }
    if (!target || !call) fail(bp, "a binding needs a \"target\" and a \"call\"");
    const std::string callText = scalar<std::string>(*call, bp, "Class.Operation");
    // The first dot divides the text: "Door.Open" gives the class Door and the operation Open.
    const auto dot = callText.find('.');
    if (dot == std::string::npos) fail(bp, "\"call\" must be Class.Operation, found \"" + callText + "\"");
    const std::string className = callText.substr(0, dot);
    const std::string opName = callText.substr(dot + 1);

    Event::SceneBinding binding;
    binding.className = className;
    ArgKind kind;
    // The object's own operations are looked up apart from those of component classes. Just one of
    // objectOperation and operation ends up set, and the check made at binding relies on it.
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
    // An argument too many and one too few are both faults. Past these two lines `arg` is set
    // whenever the kind is not None, which the switch needs before it reads it.
    if (kind == ArgKind::None && arg) fail(ap, callText + " takes no argument");
    if (kind != ArgKind::None && !arg) fail(ap, callText + " needs an \"arg\" (" + argKindName(kind) + ")");
    switch (kind) {
      case ArgKind::None: break;
      case ArgKind::Bool: binding.argument = scalar<bool>(*arg, ap, "true or false"); break;
      case ArgKind::Int: binding.argument = scalar<int>(*arg, ap, "a whole number"); break;
      case ArgKind::Float: binding.argument = scalar<float>(*arg, ap, "a number"); break;
      case ArgKind::String: binding.argument = scalar<std::string>(*arg, ap, "a text"); break;
    }
    // The index still finds this binding after later ones are added, when a pointer to it might no
    // longer hold.
    const std::size_t index = v.sceneBindings().size();
    v.addSceneBinding(std::move(binding));
    refer(*target, here(name, *target), [&v, index](GameObject* t, const Place& p) {
      Event::SceneBinding& sb = v.sceneBindings()[index];
      // Class and operation were checked on reading, but the target may stand further down the
      // file, so whether it has the component can only be asked now. For an operation of the
      // object itself there is none to ask for.
      if (sb.operation && !t->getComponent(sb.className))
        fail(p, "object \"" + t->path() + "\" has no " + sb.className + " component to call");
      sb.target = ObjectRef(t);
    });
  }
}

}  // namespace

SceneFiles::SceneFiles() = default;
// Defined here, where Parsed is complete, as destroying the entries that own one requires.
SceneFiles::~SceneFiles() = default;

SceneFiles::Entry SceneFiles::load(const std::filesystem::path& file) {
  Entry e;
  std::string text;
  // `why` stands for a file that could not be read, `error` for one that was read but does not
  // parse; find() treats the two differently.
  if (e.why = readTextFile(file, text); !e.why.empty()) return e;
  try {
    e.parsed = std::make_unique<Parsed>(Parsed{parse(text, file.string())});
  } catch (const SceneError& error) {
    // Kept as text instead of passed on, because load() also runs on the threads of parseAhead(),
    // where an escaping exception would end the program.
    e.error = error.what();
  }
  return e;
}

const SceneFiles::Parsed* SceneFiles::find(const std::filesystem::path& file, std::string* why) {
  // Different spellings of one path share an entry: scenes/./a.yaml and scenes/a.yaml are the same
  // key.
  const std::string key = file.lexically_normal().string();
  auto it = files_.find(key);
  if (it == files_.end()) {
    Entry e = load(file);
    // A file that cannot be read is tried again when asked again; one that was read is kept.
    if (!e.why.empty()) {
      if (why) *why = std::move(e.why);
      return nullptr;
    }
    it = files_.emplace(key, std::move(e)).first;
  }
  const Entry& e = it->second;
  // The fault of a file that does not parse is thrown again at each request, without reading the
  // file anew.
  if (!e.error.empty()) throw SceneError(e.error);
  if (!e.parsed) {
    if (why) *why = e.why;
    return nullptr;
  }
  return e.parsed.get();
}

// Only a head start: find() loads whatever is not in files_ yet, so a folder that cannot be walked
// is no fault here. If the walk breaks off, the files found until then are still parsed.
void SceneFiles::parseAhead(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> todo;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->path().extension() == ".yaml" && !files_.count(it->path().lexically_normal().string()))
      todo.push_back(it->path());
  // Sized beforehand so that each thread writes to elements of its own and no lock is needed;
  // files_ is left alone until the threads have ended.
  std::vector<Entry> done(todo.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter hands each index to one thread alone.
    for (std::size_t i; (i = next++) < todo.size();) done[i] = load(todo[i]);
  };
  // hardware_concurrency() may be 0 when unknown, hence the floor of 1. On 4 cores 20 files take 4
  // threads, 3 from the pool and the calling one; with no files the pool stays empty and work()
  // returns at once.
  const std::size_t threads = std::min<std::size_t>({8, std::max(1u, std::thread::hardware_concurrency()), todo.size()});
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // files_ may be filled only after this, when no thread writes to `done` any more.
  for (std::thread& t : pool) t.join();
  // One that could not be read now is read again when a load asks for it.
  for (std::size_t i = 0; i < todo.size(); ++i)
    if (done[i].why.empty()) files_.emplace(todo[i].lexically_normal().string(), std::move(done[i]));
}

// The Builder lives for this one statement, and its nodes, scopes and queued references go with
// it. If it throws, nothing here takes the objects already made out of the world.
void buildScene(World& world, std::string_view text, const std::string& fileName, const SceneBuildOptions& options) {
  Builder(world, options).build(text, fileName);
}

void buildScene(World& world, std::string_view text, const std::string& fileName,
                std::vector<SceneFileRead>* reads) {
  buildScene(world, text, fileName, SceneBuildOptions{reads});
}

void buildSceneFile(World& world, const std::filesystem::path& file, const SceneBuildOptions& options) {
  const auto cannot = [&](const std::string& why) {
    throw SceneError(file.string() + ": cannot read the scene file: it " + why);
  };
  std::string why;
  // With a shared cache the tree is taken from there, parsed at most once across builds; without
  // one the file is read and parsed for this build alone.
  if (options.files) {
    const SceneFiles::Parsed* parsed = options.files->find(file, &why);
    if (!parsed) cannot(why);
    Builder(world, options).build(parsed->tree, file.string());
    return;
  }
  std::string text;
  if (why = readTextFile(file, text); !why.empty()) cannot(why);
  buildScene(world, text, file.string(), options);
}

void buildSceneFile(World& world, const std::filesystem::path& file, std::vector<SceneFileRead>* reads) {
  buildSceneFile(world, file, SceneBuildOptions{reads});
}

// One to 64 letters, digits, "_" or "-". Since neither a dot nor a slash gets through, scenePath()
// cannot be led out of its folder by such a name.
bool isValidSceneName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  // The cast matters: std::isalnum is undefined for negative values, which a plain char may hold
  // for letters outside ASCII.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

std::filesystem::path scenePath(const std::filesystem::path& dir, std::string_view name) {
  return dir / (std::string(name) + ".yaml");
}

World::SceneSource sceneSourceFromDirectory(std::filesystem::path dir, std::shared_ptr<SceneFiles> files) {
  return [dir = std::move(dir), files = std::move(files)](World& world, const std::string& name) {
    // The name is checked before a path is made from it, so the file system is not asked about
    // anything else.
    if (!isValidSceneName(name)) throw SceneError("\"" + name + "\" is not a scene name (letters, digits, _ and -)");
    const auto file = scenePath(dir, name);
    if (!std::filesystem::exists(file)) throw SceneError("no scene named \"" + name + "\" (" + file.string() + ")");
    SceneBuildOptions options;
    // The returned function shares ownership of the cache, so this plain pointer is good during
    // the build. Without a cache it is null, and the files are read on each load.
    options.files = files.get();
    buildSceneFile(world, file, options);
  };
}

}  // namespace vg
