// The scene files' YAML reader: the tree it makes (kinds, texts, lines the loader's errors
// name), the texts that are not YAML with their line, and scalars read as values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "game/platform/scene/YamlScalars.h"
#include "game/platform/scene/YamlTree.h"

namespace {

using vg::YamlTree;

// One node a line: its line, then "s[text]", "null", "seq N" or "map N"; a map's keys are
// indented one step, their values two.
void dump(const YamlTree& t, YamlTree::Index n, std::ostringstream& o, int depth) {
  // Two spaces a level, then the node's line, so one string compare checks nesting, kinds, texts
  // and lines together. The text "a: 1" gives "1 map 1", then "1 s[a]" one step in and "1 s[1]"
  // two steps in.
  o << std::string(depth * 2, ' ') << t.line(n) << " ";
  switch (t.kind(n)) {
    case YamlTree::Kind::Null: o << "null\n"; break;
    case YamlTree::Kind::Scalar: o << "s[" << t.text(n) << "]\n"; break;
    case YamlTree::Kind::Sequence:
      o << "seq " << t.size(n) << "\n";
      for (std::size_t i = 0; i < t.size(n); ++i) dump(t, t.item(n, i), o, depth + 1);
      break;
    case YamlTree::Kind::Map:
      o << "map " << t.size(n) << "\n";
      for (std::size_t i = 0; i < t.size(n); ++i) {
        dump(t, t.key(n, i), o, depth + 1);
        // The value goes one step deeper than its key. At equal depth a scalar value would look
        // just like the next key, and a wrong pairing could pass unseen.
        dump(t, t.value(n, i), o, depth + 2);
      }
      break;
  }
}

// Parses and dumps from the root in one go. A SyntaxError is not caught here: it leaves through
// the caller, so a text that should parse but doesn't ends the whole test, not just its own case.
std::string dump(const std::string& text) {
  std::ostringstream o;
  const YamlTree t = YamlTree::parse(text);
  dump(t, t.root(), o, 0);
  return o.str();
}

// The expected tree is the exact dump, final newline included; a change to the dump format has to
// be made in every case's text as well.
struct TreeCase {
  const char* what;
  const char* text;
  const char* tree;
};

TEST(YamlTree, ReadsTheShapesTheScenesAreWrittenIn) {
  const TreeCase cases[] = {
      {"nothing at all", "", "0 null\n"},
      {"only a comment", "# nothing here\n", "0 null\n"},
      {"block maps and an indentless list", "objects:\n- name: A\n  tag: t\n- name: B\n",
       "1 map 1\n  1 s[objects]\n    2 seq 2\n      2 map 2\n        2 s[name]\n          2 s[A]\n"
       "        3 s[tag]\n          3 s[t]\n      4 map 1\n        4 s[name]\n          4 s[B]\n"},
      {"flow maps and lists over lines, empty ones", "a: [1,\n  {b: c}, [d]]\nb: {}\nc: [ ]\n",
       "1 map 3\n  1 s[a]\n    1 seq 3\n      1 s[1]\n      2 map 1\n        2 s[b]\n          2 s[c]\n"
       "      2 seq 1\n        2 s[d]\n  3 s[b]\n    3 map 0\n  4 s[c]\n    4 seq 0\n"},
      // An empty value stands where the next thing starts: the following key, or the line
      // after the file's last.
      {"empty values and the null words", "a:\nb: ~\nc: null\nd: Null\ne: NULL\nf:\n",
       "1 map 6\n  1 s[a]\n    2 null\n  2 s[b]\n    2 null\n  3 s[c]\n    3 null\n  4 s[d]\n    4 null\n"
       "  5 s[e]\n    5 null\n  6 s[f]\n    7 null\n"},
      {"quoted null words and empty quotes are texts", "a: \"null\"\nb: ''\nc: !!str ~\n",
       "1 map 3\n  1 s[a]\n    1 s[null]\n  2 s[b]\n    2 s[]\n  3 s[c]\n    3 s[~]\n"},
      {"empty list items", "l:\n-\n- x\n-\nn: 1\n",
       "1 map 2\n  1 s[l]\n    2 seq 3\n      3 null\n      3 s[x]\n      5 null\n  5 s[n]\n    5 s[1]\n"},
      {"quoting and escapes", "a: 'it''s'\nb: \"tab\\tand \\u00e9\"\nc: \"# not a comment\" # a comment\n",
       "1 map 3\n  1 s[a]\n    1 s[it's]\n  2 s[b]\n    2 s[tab\tand \xc3\xa9]\n  3 s[c]\n    3 s[# not a comment]\n"},
      {"texts over several lines", "a: |\n  one\n  two\nb: >\n  folded\n  text\nc: plain\n  goes on\nd: \"quoted\n  too\"\n",
       "1 map 4\n  1 s[a]\n    1 s[one\ntwo\n]\n  4 s[b]\n    4 s[folded text\n]\n  7 s[c]\n    7 s[plain goes on]\n"
       "  9 s[d]\n    9 s[quoted too]\n"},
      {"unicode keys and values, a byte order mark", "\xef\xbb\xbfnome: Jo\xc3\xa3o\n\xe6\x97\xa5: \"\xd0\xba\"\n",
       "1 map 2\n  1 s[nome]\n    1 s[Jo\xc3\xa3o]\n  2 s[\xe6\x97\xa5]\n    2 s[\xd0\xba]\n"},
      {"colons and dollars inside plain texts", "a: R$ ${price}\nb: {u: http://x/y, k: a:b}\n",
       "1 map 2\n  1 s[a]\n    1 s[R$ ${price}]\n  2 s[b]\n    2 map 2\n      2 s[u]\n        2 s[http://x/y]\n"
       "      2 s[k]\n        2 s[a:b]\n"},
      {"a repeated key is kept for the loader to name", "a: 1\na: 2\n",
       "1 map 2\n  1 s[a]\n    1 s[1]\n  2 s[a]\n    2 s[2]\n"},
      {"an alias is its anchored node, lines and all", "a: &p {x: 1}\nb: *p\nc: &t hi\nd: *t\n",
       "1 map 4\n  1 s[a]\n    1 map 1\n      1 s[x]\n        1 s[1]\n  2 s[b]\n    1 map 1\n      1 s[x]\n        1 s[1]\n"
       "  3 s[c]\n    3 s[hi]\n  4 s[d]\n    3 s[hi]\n"},
      {"only the first document", "---\na: 1\n...\n---\nb: [\n", "2 map 1\n  2 s[a]\n    2 s[1]\n"},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A mismatch is recorded without stopping, so the remaining cases still run; the trace above
    // tells which one failed.
    EXPECT_EQ(dump(c.text), c.tree);
  }
}

TEST(YamlTree, FindsAMapsValueByItsKey) {
  // Three keys for three outcomes: a scalar at pair 0, a key with nothing after it, and an empty
  // list.
  const YamlTree t = YamlTree::parse("scene: x\ndefaults:\nobjects: []\n");
  // A key written without a value yields a node of kind Null, while a key that isn't there yields
  // kNone. Callers can tell "left empty" from "left out" only by keeping the two apart.
  EXPECT_EQ(t.kind(t.find(t.root(), "defaults")), YamlTree::Kind::Null) << "an empty value is still there";
  EXPECT_EQ(t.kind(t.find(t.root(), "objects")), YamlTree::Kind::Sequence);
  EXPECT_EQ(t.find(t.root(), "missing"), YamlTree::kNone);
  // Pair 0's value is the scalar "x". Searching it answers kNone instead of failing, so a lookup
  // can be tried on a node whose kind has not been checked.
  EXPECT_EQ(t.find(t.value(t.root(), 0), "scene"), YamlTree::kNone) << "a scalar has no keys";
}

// The expected line is where the parser gives up, which can lie below the mistake itself.
struct ErrorCase {
  const char* what;
  const char* text;
  int line;
};

TEST(YamlTree, TextThatIsNotYamlIsRefusedWithItsLine) {
  const ErrorCase cases[] = {
      {"an unclosed flow map", "objects:\n  - {type: Probe\n", 3},
      {"an unclosed flow list before a key", "a: [1, 2\nb: 3\n", 2},
      {"a value after a value", "a: b: c\n", 1},
      {"a tab as indentation", "a: 1\n\tb: 2\n", 2},
      {"a list item where a map goes on", "a: 1\nb: - x\n", 2},
      {"an unclosed quote", "a: 1\nb: \"open\n", 3},
      {"an alias of no anchor", "a: 1\nb: *nope\n", 2},
      {"bytes that are not UTF-8", "a: 1\nb: \xff\xfe\n", 2},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      YamlTree::parse(c.text);
      // Reached only when parse returned normally. The failure is not fatal, so the next texts are
      // still tried; an exception of another type would leave the loop and end the test.
      ADD_FAILURE() << "read";
    } catch (const YamlTree::SyntaxError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      // The wording is left open, but there must be some, since the line alone would not say what
      // is wrong.
      EXPECT_STRNE(e.what(), "");
    }
  }
}

TEST(YamlScalars, ReadsValuesAsTheScenesExpect) {
  // For a refused text the value member is no expectation; it only decides what v starts as.
  struct BoolCase {
    const char* text;
    bool ok, value;
  };
  // The list type is spelled out because a loop over bare nested braces has no element type to
  // deduce. The words pass in lower case, capitalised or all upper case; mixed forms such as
  // "tRUE" are refused, and so is "1".
  for (const BoolCase& c : std::initializer_list<BoolCase>{{"true", true, true},   {"True", true, true},
                                                           {"TRUE", true, true},   {"yes", true, true},
                                                           {"Y", true, true},      {"on", true, true},
                                                           {"off", true, false},   {"NO", true, false},
                                                           {"n", true, false},     {"False", true, false},
                                                           {"tRUE", false, false}, {"TrUe", false, false},
                                                           {"1", false, false},    {"", false, false},
                                                           {"truth", false, false}}) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected value, so a reader that returns true without writing
    // v is caught.
    bool v = !c.value;
    EXPECT_EQ(vg::yamlBool(c.text, v), c.ok);
    if (c.ok) EXPECT_EQ(v, c.value);
  }
  struct IntCase {
    const char* text;
    bool ok;
    int value;
  };
  // A leading 0 means octal: "010" is 8, and "08" is refused because 8 is no octal digit. A space
  // may follow the number but not precede it. Both ends of the int range are read, and one past
  // the upper end is refused, not wrapped. The smallest int is written as a subtraction because
  // 2147483648 does not itself fit an int.
  for (const IntCase& c : std::initializer_list<IntCase>{{"0", true, 0},
                                                         {"-12", true, -12},
                                                         {"+5", true, 5},
                                                         {"010", true, 8},
                                                         {"0x1F", true, 31},
                                                         {"7 ", true, 7},
                                                         {"2147483647", true, 2147483647},
                                                         {"-2147483648", true, -2147483647 - 1},
                                                         {"2147483648", false, 0},
                                                         {" 7", false, 0},
                                                         {"08", false, 0},
                                                         {"1.5", false, 0},
                                                         {"5x", false, 0},
                                                         {"-", false, 0},
                                                         {"", false, 0}}) {
    SCOPED_TRACE(c.text);
    // No case expects 99, so finding it afterwards proves that nothing was written.
    int v = 99;
    EXPECT_EQ(vg::yamlInt(c.text, v), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : 99) << "a refused text leaves the value as it was";
  }
  struct FloatCase {
    const char* text;
    bool ok;
    float value;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Unlike the int reader, this one refuses hexadecimal: "0x10" fails. Infinity needs its leading
  // dot, in either case. "1e40" is past the largest float, about 3.4e38, and is refused instead of
  // becoming infinity; "1e" lacks its exponent digits.
  for (const FloatCase& c : std::initializer_list<FloatCase>{{"1.5", true, 1.5f},
                                                             {"-0.25", true, -0.25f},
                                                             {".5", true, 0.5f},
                                                             {"5.", true, 5.0f},
                                                             {"+2", true, 2.0f},
                                                             {"1e3", true, 1000.0f},
                                                             {"1E-3", true, 0.001f},
                                                             {"0.1", true, 0.1f},
                                                             {"3 ", true, 3.0f},
                                                             {".inf", true, inf},
                                                             {"-.INF", true, -inf},
                                                             {"1e40", false, 0},
                                                             {"inf", false, 0},
                                                             {"1e", false, 0},
                                                             {"0x10", false, 0},
                                                             {"fast", false, 0}}) {
    SCOPED_TRACE(c.text);
    float v = 99;
    EXPECT_EQ(vg::yamlFloat(c.text, v), c.ok);
    // The comparison is exact, so "0.1" has to give the same float as the literal 0.1f. Infinity
    // equals itself and needs no special check.
    EXPECT_EQ(v, c.ok ? c.value : 99.0f);
  }
  // NaN is unequal even to itself, so it cannot go through the table's equality check. Starting
  // from 0 shows that the reader wrote it.
  float nan = 0;
  EXPECT_TRUE(vg::yamlFloat(".NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
}

}  // namespace
