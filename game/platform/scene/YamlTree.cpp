/*
 * Turns YAML text into a flat tree by pulling libyaml's events one at a time in a single loop.
 * Nodes are referred to by index, which stays valid while the node array grows. Children wait on
 * one shared scratch list until their collection ends, so inner collections reach the final child
 * array before outer ones. A syntax error leaves by exception, and the half-built tree goes with
 * the builder.
 */
#include "game/platform/scene/YamlTree.h"

#include <yaml.h>

#include <map>
#include <memory>

namespace vg {

namespace {

struct ParserDeleter {
  void operator()(yaml_parser_t* p) const {
    yaml_parser_delete(p);
    delete p;
  }
};

// libyaml clears the event before filling it, so the destructor can also run after a failed parse,
// when fault() throws.
struct EventGuard {
  yaml_event_t event;
  ~EventGuard() { yaml_event_delete(&event); }
};

int lineOf(const yaml_mark_t& mark) { return static_cast<int>(mark.line) + 1; }

// The line of a byte in the text, for the reader's errors that carry only an offset.
int lineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

bool nullText(std::string_view s) { return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL"; }

}  // namespace

// Builds a tree from libyaml's events: each open collection keeps its children on one
// scratch list and moves them into the tree, side by side, when it closes.
class YamlTreeBuilder {
 public:
  explicit YamlTreeBuilder(std::string_view text) : text_(text) {}

  YamlTree run() {
    std::unique_ptr<yaml_parser_t, ParserDeleter> parser(new yaml_parser_t);
    if (!yaml_parser_initialize(parser.get())) throw YamlTree::SyntaxError(1, "the YAML reader could not start");
    // libyaml reads straight from this buffer without copying it, so the caller's text has to
    // outlive the run.
    yaml_parser_set_input_string(parser.get(), reinterpret_cast<const unsigned char*>(text_.data()), text_.size());
    // The root first, so that it is node 0 whatever the document holds.
    tree_.nodes_.push_back({YamlTree::Kind::Null, 0, 0, 0});
    bool done = false;
    while (!done) {
      EventGuard e;
      if (!yaml_parser_parse(parser.get(), &e.event)) fault(*parser);
      const yaml_event_t& ev = e.event;
      settle(ev.start_mark);
      switch (ev.type) {
        // Only the first document is read, as the scenes were always read.
        case YAML_DOCUMENT_END_EVENT:
        case YAML_STREAM_END_EVENT: done = true; break;
        case YAML_SCALAR_EVENT: {
          const std::string_view value(reinterpret_cast<const char*>(ev.data.scalar.value), ev.data.scalar.length);
          // Quotes or a tag keep the text a scalar, so a quoted "null" is a string.
          const bool isNull = ev.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && !ev.data.scalar.tag && nullText(value);
          const YamlTree::Index n = add(isNull ? YamlTree::Kind::Null : YamlTree::Kind::Scalar, ev.start_mark);
          // An empty value stands where the next thing in the text starts.
          if (isNull && value.empty() && !ev.data.scalar.anchor && ev.start_mark.index == ev.end_mark.index)
            pendingNull_ = n;
          if (!isNull) {
            tree_.nodes_[n].first = static_cast<YamlTree::Index>(tree_.texts_.size());
            tree_.texts_.emplace_back(value);
          }
          anchor(ev.data.scalar.anchor, n);
          break;
        }
        case YAML_SEQUENCE_START_EVENT:
          open(add(YamlTree::Kind::Sequence, ev.start_mark), ev.data.sequence_start.anchor);
          break;
        case YAML_MAPPING_START_EVENT:
          open(add(YamlTree::Kind::Map, ev.start_mark), ev.data.mapping_start.anchor);
          break;
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT: close(); break;
        case YAML_ALIAS_EVENT: {
          const auto it = anchors_.find(reinterpret_cast<const char*>(ev.data.alias.anchor));
          if (it == anchors_.end())
            throw YamlTree::SyntaxError(lineOf(ev.start_mark), std::string("the alias *") +
                                                                   reinterpret_cast<const char*>(ev.data.alias.anchor) +
                                                                   " names no anchor before it");
          // No node is made: the anchored index is listed under one more parent, and its line
          // stays that of the anchored node.
          place(it->second);
          break;
        }
        default: break;
      }
    }
    return std::move(tree_);
  }

 private:
  struct Open {
    YamlTree::Index node;
    std::size_t from;  // where its children start on the scratch list
  };

  // A new node, the root for the document's first.
  YamlTree::Index add(YamlTree::Kind kind, const yaml_mark_t& mark) {
    YamlTree::Index n;
    if (!rootSet_) {
      n = 0;
      rootSet_ = true;
    } else {
      n = static_cast<YamlTree::Index>(tree_.nodes_.size());
      tree_.nodes_.push_back({});
    }
    tree_.nodes_[n] = {kind, lineOf(mark), 0, 0};
    // Runs before open() pushes this node, so a collection joins its parent's children and not its
    // own.
    if (n != 0) place(n);
    return n;
  }
  void settle(const yaml_mark_t& next) {
    if (pendingNull_ == YamlTree::kNone) return;
    tree_.nodes_[pendingNull_].line = lineOf(next);
    pendingNull_ = YamlTree::kNone;
  }
  void place(YamlTree::Index n) {
    if (!open_.empty()) scratch_.push_back(n);
  }
  void open(YamlTree::Index n, const yaml_char_t* anchorName) {
    anchor(anchorName, n);
    open_.push_back({n, scratch_.size()});
  }
  // For [a, [b, c], d] the scratch list holds a, inner, b, c when the inner sequence closes, and
  // its `from` is 2. So b and c move out with first 0 and count 2; the outer one later adds a,
  // inner, d with first 2 and count 3.
  void close() {
    const Open o = open_.back();
    open_.pop_back();
    const std::size_t count = scratch_.size() - o.from;
    YamlTree::Entry& e = tree_.nodes_[o.node];
    e.first = static_cast<YamlTree::Index>(tree_.children_.size());
    // Keys and values alternate, and libyaml gives an empty scalar for a missing one, so the pairs
    // are half the entries.
    e.count = static_cast<YamlTree::Index>(e.kind == YamlTree::Kind::Map ? count / 2 : count);
    tree_.children_.insert(tree_.children_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(o.from), scratch_.end());
    scratch_.resize(o.from);
  }
  void anchor(const yaml_char_t* name, YamlTree::Index n) {
    if (name) anchors_[reinterpret_cast<const char*>(name)] = n;
  }

  [[noreturn]] void fault(const yaml_parser_t& p) {
    const std::string problem = p.problem ? p.problem : "not YAML";
    const std::string what = p.context ? std::string(p.context) + ": " + problem : problem;
    if (p.error == YAML_READER_ERROR) throw YamlTree::SyntaxError(lineAt(text_, p.problem_offset), what);
    throw YamlTree::SyntaxError(lineOf(p.problem_mark), what);
  }

  std::string_view text_;
  YamlTree tree_;
  bool rootSet_ = false;
  YamlTree::Index pendingNull_ = YamlTree::kNone;
  std::vector<Open> open_;
  std::vector<YamlTree::Index> scratch_;
  std::map<std::string, YamlTree::Index> anchors_;
};

YamlTree YamlTree::parse(std::string_view text) { return YamlTreeBuilder(text).run(); }

const std::string& YamlTree::text(Index n) const {
  static const std::string kEmpty;
  return nodes_[n].kind == Kind::Scalar ? texts_[nodes_[n].first] : kEmpty;
}

// Scans in file order, so a repeated key yields its first value. A key whose value is null returns
// that node's index, not kNone.
YamlTree::Index YamlTree::find(Index map, std::string_view key) const {
  if (kind(map) != Kind::Map) return kNone;
  for (std::size_t i = 0; i < size(map); ++i)
    if (kind(this->key(map, i)) == Kind::Scalar && text(this->key(map, i)) == key) return value(map, i);
  return kNone;
}

}  // namespace vg
