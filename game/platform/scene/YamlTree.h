#pragma once
// A scene file's text read into a compact tree: every node's kind, the line it stands on, its
// text (a scalar) or its items (a sequence) or key/value pairs (a map, in the file's order,
// a repeated key kept so that the loader can name it). Nodes are indices into the tree, so a
// tree parsed once can be walked by many builds. An alias is the anchored node itself.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class YamlTree {
 public:
  enum class Kind : std::uint8_t { Null, Scalar, Sequence, Map };
  using Index = std::uint32_t;

  // Text that is not YAML: the line (from 1) where the reader gave up, and why.
  class SyntaxError : public std::runtime_error {
   public:
    SyntaxError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

   private:
    int line_;
  };

  // The first document of `text`; empty text is one null node. Throws SyntaxError.
  static YamlTree parse(std::string_view text);

  Index root() const { return 0; }
  Kind kind(Index n) const { return nodes_[n].kind; }
  int line(Index n) const { return nodes_[n].line; }
  // A scalar's text (empty for any other kind).
  const std::string& text(Index n) const;
  // Items of a sequence, pairs of a map, 0 for a scalar or null.
  std::size_t size(Index n) const { return nodes_[n].kind == Kind::Scalar ? 0 : nodes_[n].count; }
  Index item(Index sequence, std::size_t i) const { return children_[nodes_[sequence].first + i]; }
  Index key(Index map, std::size_t i) const { return children_[nodes_[map].first + 2 * i]; }
  Index value(Index map, std::size_t i) const { return children_[nodes_[map].first + 2 * i + 1]; }
  // The value under a scalar key of a map, or none.
  static constexpr Index kNone = 0xffffffffu;
  Index find(Index map, std::string_view key) const;

 private:
  struct Entry {
    Kind kind;
    int line;
    Index first;  // a scalar: into texts_; a collection: its first child in children_
    Index count;
  };
  friend class YamlTreeBuilder;
  std::vector<Entry> nodes_;
  std::vector<std::string> texts_;
  std::vector<Index> children_;
};

}  // namespace vg
