/*
 * Reaches component and record fields through a visitor that records a typed pointer for each, so
 * a FieldSlot refers to the live value and not to a copy. findField walks a written name down to
 * one slot; fieldText, setField and fieldCompares then pick their behaviour by the slot's type.
 * Reading and writing share one text form, and comparison of anything but numbers relies on that:
 * both sides are brought to fieldText's form and compared as strings. Failures leave as
 * FieldError, which separates badly written words from things the game does not have.
 */
#include "app/headless/FieldAccess.h"

#include <charconv>
#include <cmath>
#include <climits>
#include <optional>

#include "app/headless/ScriptSyntax.h"
#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace app {
namespace {

// Joins several lambdas into one visitor for std::visit. Overload resolution picks the closest
// match: a lambda for an exact type beats a generic `auto*`, which beats a plain `auto`, so the
// generic ones below act as fallbacks.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// True for std::vector only. ComponentRefArrayBase and RecordListBase are lists too but not
// vectors, so code that asks this must handle those two by name.
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// The flag becomes FieldError::badScript: true here for words of the wrong shape, false in
// missing() for a field, item, object or component that the game does not have.
FieldError badWords(const std::string& message) { return FieldError(message, true); }
FieldError missing(const std::string& message) { return FieldError(message, false); }

// Stores the address of each visited field, in visiting order. The slots stay usable only while
// the visited owner lives and its fields stay where they are; the names are copied.
class Collector final : public vg::FieldVisitor {
 public:
  std::vector<std::pair<std::string, FieldSlot>> out;
  void field(const char* n, bool& v) override { out.emplace_back(n, &v); }
  void field(const char* n, int& v) override { out.emplace_back(n, &v); }
  void field(const char* n, float& v) override { out.emplace_back(n, &v); }
  void field(const char* n, std::string& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::Vec2& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::Vec3& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::Color& v) override { out.emplace_back(n, &v); }
  void field(const char* n, std::vector<float>& v) override { out.emplace_back(n, &v); }
  void field(const char* n, std::vector<int>& v) override { out.emplace_back(n, &v); }
  void field(const char* n, std::vector<std::string>& v) override { out.emplace_back(n, &v); }
  void field(const char* n, std::vector<vg::Vec3>& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::ObjectRef& v, vg::Need) override { out.emplace_back(n, &v); }
  void field(const char* n, std::vector<vg::ObjectRef>& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::ComponentRefBase& v, vg::Need) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::ComponentRefArrayBase& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::Event& v) override { out.emplace_back(n, &v); }
  void field(const char* n, vg::RecordListBase& v) override { out.emplace_back(n, &v); }
};

std::string num(float v) {
  // Negative zero compares equal to 0, so this assignment replaces it with plain zero. Without it
  // a field could read "-0" and fail a text comparison with "0".
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // the shortest text that reads back the same
  return std::string(buf, end);
}

// Escapes only the double quote and the backslash; other characters, line breaks included, pass
// through unchanged.
std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

std::string pathOf(const vg::GameObject* o) { return o ? o->path() : "none"; }
std::string pathOf(const vg::ComponentRefBase& r) { return r.getBase() ? r.getBase()->gameObject().path() : "none"; }

std::string text(bool v) { return v ? "true" : "false"; }
std::string text(int v) { return std::to_string(v); }
std::string text(float v) { return num(v); }
std::string text(const std::string& v) { return quoted(v); }
std::string text(const vg::Vec2& v) { return num(v.x) + " " + num(v.y); }
std::string text(const vg::Vec3& v) { return num(v.x) + " " + num(v.y) + " " + num(v.z); }
std::string text(const vg::Color& v) { return num(v.r) + " " + num(v.g) + " " + num(v.b) + " " + num(v.a); }
std::string text(const vg::ObjectRef& v) { return pathOf(v.get()); }

template <class T>
std::string listText(const std::vector<T>& items, const char* separator) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + text(items[i]);
  return out + "]";
}

// Visits record i afresh and writes its fields as {name: value, name: value}. The values go back
// through fieldText, so a list of records inside a record is written by the same code.
std::string recordText(vg::RecordListBase& list, std::size_t i) {
  Collector c;
  list.visit(i, c);
  std::string out = "{";
  for (std::size_t k = 0; k < c.out.size(); ++k) out += (k ? ", " : "") + c.out[k].first + ": " + fieldText(c.out[k].second);
  return out + "}";
}

std::string eventText(const vg::Event& e) {
  std::string out = "[";
  for (const auto& b : e.sceneBindings()) {
    // The opening bracket is already in `out`, so a size above 1 means an earlier binding has been
    // written and a comma is due.
    if (out.size() > 1) out += ", ";
    // A component operation is written with its class name. Otherwise the binding is taken as one
    // on the object itself, with "?" when that has no operation either.
    out += pathOf(b.target.get()) + " " + (b.operation ? b.className + "." + b.operation->name
                                                      : "GameObject." + (b.objectOperation ? b.objectOperation->name : "?"));
    std::visit(Overloaded{[](std::monostate) {}, [&](bool v) { out += " " + text(v); }, [&](int v) { out += " " + text(v); },
                          [&](float v) { out += " " + text(v); }, [&](const std::string& v) { out += " " + quoted(v); }},
               b.argument);
  }
  out += "]";
  // The listener count covers the scene's bindings as well, so the difference is what was added at
  // run time. These listeners have no path or operation to show and are only counted.
  const std::size_t inCode = e.listenerCount() - e.sceneBindings().size();
  if (inCode) out += " and " + std::to_string(inCode) + " bound in code";
  return out;
}

// A list as a script writes it: the items, "[]" for none; the brackets, commas and
// parentheses that fieldText adds may be copied along.
std::vector<std::string> listWords(std::vector<std::string> words, bool numbers) {
  // Needed for lists of texts: stripping the brackets from "[]" would leave one empty word, which
  // is kept there as an item, and the list would have one item in place of none.
  if (words.size() == 1 && words[0] == "[]") return {};
  // Brackets are removed only as a pair, and they may sit on the same word: "[a]" becomes "a".
  if (!words.empty() && words.front().starts_with('[') && words.back().ends_with(']')) {
    words.front().erase(0, 1);
    words.back().pop_back();
  }
  std::vector<std::string> out;
  for (std::string w : words) {
    // For numbers, "[1 2 3, 4 5 6]" arrives as six words and ends as 1 2 3 4 5 6: the brackets go
    // first, then the comma on "3,". Texts keep their commas and parentheses, since those may
    // belong to the text, and they keep empty words as items.
    if (numbers) std::erase_if(w, [](char c) { return c == ',' || c == '(' || c == ')'; });
    if (!w.empty() || !numbers) out.push_back(std::move(w));
  }
  return out;
}

float numberWord(const std::string& w) {
  float f;
  if (!isFloat(w, &f)) throw badWords("\"" + w + "\" is not a number a float holds");
  return f;
}
int wholeWord(const std::string& w) {
  int v;
  if (!isWhole(w, &v)) throw badWords("\"" + w + "\" is not a whole number an int holds");
  return v;
}
const std::string& oneWord(const std::vector<std::string>& words, const char* what) {
  if (words.size() != 1) throw badWords(std::string("expected one word for ") + what + " (a text with spaces goes in double quotes)");
  return words[0];
}
// A count of 0 accepts any number of words, which the list types use; other counts must match
// exactly.
std::vector<float> numbers(const std::vector<std::string>& words, std::size_t count, const char* what) {
  if (count && words.size() != count)
    throw badWords(std::string("expected ") + std::to_string(count) + " numbers for " + what);
  std::vector<float> out;
  for (const auto& w : words) out.push_back(numberWord(w));
  return out;
}

vg::GameObject& objectAt(const vg::World& world, const std::string& path) {
  vg::GameObject* o = world.findByPath(path);
  if (!o) throw missing("no object at path \"" + path + "\"");
  return *o;
}
// "none" clears the reference. Otherwise the path names an object, and the first of its components
// that the reference accepts is bound, so with two fitting components on one object the later one
// cannot be reached this way.
void bindTo(vg::ComponentRefBase& ref, const std::string& path, const vg::World& world) {
  if (path == "none") return ref.bind(nullptr);
  for (const auto& c : objectAt(world, path).components())
    if (ref.accepts(*c)) return ref.bind(c.get());
  throw missing("\"" + path + "\" has no " + ref.targetClassName());
}

void assign(bool& v, const std::vector<std::string>& w) {
  const std::string& word = oneWord(w, "true or false");
  if (word != "true" && word != "false") throw badWords("\"" + word + "\" is not true or false");
  v = word == "true";
}
void assign(int& v, const std::vector<std::string>& w) { v = wholeWord(oneWord(w, "a whole number")); }
void assign(float& v, const std::vector<std::string>& w) { v = numberWord(oneWord(w, "a number")); }
void assign(std::string& v, const std::vector<std::string>& w) { v = oneWord(w, "a text"); }
void assign(vg::Vec2& v, const std::vector<std::string>& w) {
  const auto n = numbers(w, 2, "a vector (X Y)");
  v = {n[0], n[1]};
}
void assign(vg::Vec3& v, const std::vector<std::string>& w) {
  const auto n = numbers(w, 3, "a vector (X Y Z)");
  v = {n[0], n[1], n[2]};
}
void assign(vg::Color& v, const std::vector<std::string>& w) {
  // Three words leave the alpha at 1. Any other count is checked against 4, so two words fail with
  // a message that asks for 4 numbers.
  const auto n = numbers(w, w.size() == 3 ? 3 : 4, "a colour (R G B [A])");
  v = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}
void assign(std::vector<float>& v, const std::vector<std::string>& w) { v = numbers(listWords(w, true), 0, "a list"); }
void assign(std::vector<int>& v, const std::vector<std::string>& w) {
  v.clear();
  for (const auto& word : listWords(w, true)) v.push_back(wholeWord(word));
}
void assign(std::vector<std::string>& v, const std::vector<std::string>& w) { v = listWords(w, false); }
void assign(std::vector<vg::Vec3>& v, const std::vector<std::string>& w) {
  // The numbers are parsed and counted before the list is cleared, so wrong words leave the old
  // items in place. Seven numbers fail, because 7 % 3 is 1; six make two vectors.
  const auto n = numbers(listWords(w, true), 0, "a list of vectors");
  if (n.size() % 3) throw badWords("a list of vectors takes X Y Z for each item");
  v.clear();
  for (std::size_t i = 0; i < n.size(); i += 3) v.push_back({n[i], n[i + 1], n[i + 2]});
}

// What the words name for references: the paths as fieldText writes them.
std::string expectedPaths(const std::vector<std::string>& words, bool list) {
  if (!list) return oneWord(words, "an object path (or none)");
  const auto items = listWords(words, false);
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? " " : "") + items[i];
  return out + "]";
}

}  // namespace

std::vector<std::pair<std::string, FieldSlot>> allFields(const FieldList& list) {
  Collector c;
  list(c);
  // The move is written out because a member of a local object is not moved from by itself on
  // return.
  return std::move(c.out);
}

// Resolves the head against the field list, then takes one [INDEX] or .part per turn, each
// narrowing `slot`. For "points[2].x" the head is "points" and i is 6; the bracket closes at 8, so
// i becomes 9; the part "x" then ends at 11, the length of the name, and the loop stops. `seen`
// holds the part already resolved, for the messages.
FieldSlot findField(const FieldList& list, std::string_view name) {
  // find_first_of returns npos for a plain name, and std::min turns that into the name's length,
  // so the loop below does not run.
  std::size_t i = std::min(name.find_first_of(".["), name.size());
  const std::string head(name.substr(0, i));
  std::optional<FieldSlot> slot;
  for (auto& [n, s] : allFields(list))
    if (n == head) slot = s;
  if (!slot) throw missing("there is no field \"" + head + "\"");
  std::string seen = head;
  while (i < name.size()) {
    if (name[i] == '[') {
      const std::size_t close = name.find(']', i);
      long index;
      // The sign is tested before the cast to size_t, where -1 would turn into a huge index. An
      // empty or unclosed bracket is the script's fault as well.
      if (close == std::string_view::npos || !isInt(std::string(name.substr(i + 1, close - i - 1)), &index) || index < 0)
        throw badWords("expected [INDEX] after \"" + seen + "\"");
      const auto at = static_cast<std::size_t>(index);
      // An index past the end is reported as missing and not as bad words, because the length of
      // the list is the game's state: [2] fits a list of three and fails on a list of two.
      auto check = [&](std::size_t size) {
        if (at >= size)
          throw missing(seen + " has " + std::to_string(size) + " items; [" + std::to_string(at) + "] is not one of them");
      };
      // Vectors and reference arrays give the address of the item itself, so setting the slot
      // changes the list in place; such a slot must not be used after the list is resized. A
      // record has no single type to point to, so it is named by its list and index. The plain
      // `auto` case takes RecordItem and ListLength, which cannot be indexed.
      slot = std::visit(Overloaded{[&](auto* v) -> FieldSlot {
                                     using T = std::remove_pointer_t<decltype(v)>;
                                     if constexpr (kIsList<T>) {
                                       check(v->size());
                                       return &(*v)[at];
                                     } else if constexpr (std::is_same_v<T, vg::ComponentRefArrayBase>) {
                                       check(v->size());
                                       return &v->at(at);
                                     } else if constexpr (std::is_same_v<T, vg::RecordListBase>) {
                                       check(v->size());
                                       return RecordItem{v, at};
                                     } else {
                                       throw badWords(seen + " is not a list");
                                     }
                                   },
                                   [&](auto) -> FieldSlot { throw badWords(seen + " is not a list"); }},
                        *slot);
      seen += std::string(name.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    if (name[i] != '.') throw badWords("expected . or [ after \"" + seen + "\"");
    // The search starts after the current dot, so the part runs up to the next dot or bracket or
    // to the end of the name.
    const std::size_t end = std::min(name.find_first_of(".[", i + 1), name.size());
    const std::string part(name.substr(i + 1, end - i - 1));
    slot = std::visit(
        Overloaded{[&](RecordItem r) -> FieldSlot {
                     // A part after a record is looked up among the record's own fields, and the
                     // first match wins. This overload is chosen before the generic one, so a
                     // record field called "length" is found as a field.
                     Collector c;
                     r.list->visit(r.index, c);
                     for (auto& [n, s] : c.out)
                       if (n == part) return s;
                     throw missing(seen + " has no field \"" + part + "\"");
                   },
                   [&](auto v) -> FieldSlot {
                     using P = decltype(v);
                     // Tested before the vector and colour parts. ListLength holds the count at
                     // this moment and not a pointer, so it does not follow later changes to the
                     // list.
                     if (part == "length") {
                       if constexpr (std::is_pointer_v<P>) {
                         using T = std::remove_pointer_t<P>;
                         if constexpr (kIsList<T>)
                           return ListLength{v->size()};
                         else if constexpr (std::is_same_v<T, vg::ComponentRefArrayBase> || std::is_same_v<T, vg::RecordListBase>)
                           return ListLength{v->size()};
                       }
                       throw badWords(seen + " is not a list; it has no length");
                     }
                     // The parts come back as float pointers, so one coordinate can be read,
                     // compared and set like any float field. Vec2 offers no z.
                     if constexpr (std::is_same_v<P, vg::Vec2*> || std::is_same_v<P, vg::Vec3*>) {
                       if (part == "x") return &v->x;
                       if (part == "y") return &v->y;
                       if constexpr (std::is_same_v<P, vg::Vec3*>)
                         if (part == "z") return &v->z;
                     } else if constexpr (std::is_same_v<P, vg::Color*>) {
                       if (part == "r") return &v->r;
                       if (part == "g") return &v->g;
                       if (part == "b") return &v->b;
                       if (part == "a") return &v->a;
                     }
                     throw badWords(seen + " has no part \"" + part + "\"");
                   }},
        *slot);
    seen += "." + part;
    i = end;
  }
  return *slot;
}

// Vectors in a list are parted by ", " because each already has spaces inside; lists of single
// values use a space. listWords takes both forms back.
std::string fieldText(const FieldSlot& slot) {
  return std::visit(
      Overloaded{[](std::vector<vg::Vec3>* v) { return listText(*v, ", "); },
                 [](vg::ComponentRefBase* v) { return pathOf(*v); },
                 [](vg::ComponentRefArrayBase* v) {
                   std::string out = "[";
                   for (std::size_t i = 0; i < v->size(); ++i) out += (i ? " " : "") + pathOf(v->at(i));
                   return out + "]";
                 },
                 [](vg::Event* v) { return eventText(*v); },
                 [](vg::RecordListBase* v) {
                   std::string out = "[";
                   for (std::size_t i = 0; i < v->size(); ++i) out += (i ? ", " : "") + recordText(*v, i);
                   return out + "]";
                 },
                 [](RecordItem r) { return recordText(*r.list, r.index); },
                 [](ListLength l) { return std::to_string(l.value); },
                 [](auto* v) {
                   using T = std::remove_cv_t<std::remove_pointer_t<decltype(v)>>;
                   if constexpr (kIsList<T>)
                     return listText(*v, " ");
                   else
                     return text(*v);
                 }},
      slot);
}

// References need `world` to turn paths into objects, so they are handled here; plain values and
// their lists fall to the last case, where the type picks an assign overload. Events, whole lists
// of records, whole records and lengths are refused as faults of the script.
void setField(const FieldSlot& slot, const std::vector<std::string>& words, const vg::World& world) {
  std::visit(Overloaded{[&](vg::ObjectRef* v) {
                          const std::string& path = oneWord(words, "an object path (or none)");
                          *v = path == "none" ? vg::ObjectRef() : vg::ObjectRef(&objectAt(world, path));
                        },
                        [&](std::vector<vg::ObjectRef>* v) {
                          // The new list is built on the side, so a path that names no object
                          // throws before the field is touched.
                          std::vector<vg::ObjectRef> refs;
                          for (const auto& path : listWords(words, false)) refs.emplace_back(&objectAt(world, path));
                          *v = std::move(refs);
                        },
                        [&](vg::ComponentRefBase* v) { bindTo(*v, oneWord(words, "an object path (or none)"), world); },
                        [&](vg::ComponentRefArrayBase* v) {
                          const auto paths = listWords(words, false);
                          for (const auto& path : paths)
                            if (path != "none") objectAt(world, path);  // all or nothing
                          v->resize(paths.size());
                          for (std::size_t i = 0; i < paths.size(); ++i) bindTo(v->at(i), paths[i], world);
                        },
                        [&](vg::Event*) { throw badWords("an event is bound in the scene; call the operation instead"); },
                        [&](vg::RecordListBase*) { throw badWords("a list of records is set one field at a time: FIELD[INDEX].NAME"); },
                        [&](RecordItem) { throw badWords("a record is set one field at a time: FIELD[INDEX].NAME"); },
                        [&](ListLength) { throw badWords("the length of a list follows its items; set the list whole"); },
                        [&](auto* v) { assign(*v, words); }},
             slot);
}

// Works in two ways. Slots with a numeric value, true and false counting as 1 and 0, are compared
// as doubles with the operator given; the rest are compared as text and allow only == and !=.
bool fieldCompares(const FieldSlot& slot, const std::string& op, const std::vector<std::string>& words) {
  std::optional<double> actual;
  bool single = false;  // a float field holds the float nearest the written number, so compare with that
  std::visit(Overloaded{[&](bool* v) { actual = *v ? 1 : 0; }, [&](int* v) { actual = *v; },
                        [&](float* v) {
                          actual = *v;
                          single = true;
                        },
                        [&](ListLength l) { actual = static_cast<double>(l.value); }, [](auto) {}},
             slot);
  if (actual) {
    const std::string& word = oneWord(words, "a number");
    double expected;
    if (word == "true" || word == "false") expected = word == "true" ? 1 : 0;
    else if (!isNumber(word, &expected)) throw badWords("this is a number; \"" + word + "\" is not one");
    // Widened to double, a float field set to 0.1 is about 0.1000000015, which differs from the
    // double 0.1. Rounding the expected value to float first gives both sides the same error, so
    // == holds.
    return compare(*actual, op, single ? static_cast<float>(expected) : expected);
  }
  if (op != "==" && op != "!=") throw badWords("this is not a number; compare it with == or !=");
  const std::string expected = std::visit(
      Overloaded{[&](vg::ObjectRef*) { return expectedPaths(words, false); },
                 [&](vg::ComponentRefBase*) { return expectedPaths(words, false); },
                 [&](std::vector<vg::ObjectRef>*) { return expectedPaths(words, true); },
                 [&](vg::ComponentRefArrayBase*) { return expectedPaths(words, true); },
                 [&](vg::Event*) -> std::string { throw badWords("an event cannot be compared; dump it to see its bindings"); },
                 [&](vg::RecordListBase*) -> std::string { throw badWords("compare a list of records by FIELD.length and FIELD[INDEX].NAME"); },
                 [&](RecordItem) -> std::string { throw badWords("compare a record by FIELD[INDEX].NAME"); },
                 [&](auto* v) {
                   // The words are parsed into a temporary of the field's own type and written
                   // back by fieldText, so spelling does not matter: "1.0 2 3" and "1 2 3" both
                   // become "1 2 3". Words that do not fit the type throw as they would in
                   // setField.
                   std::remove_cv_t<std::remove_pointer_t<decltype(v)>> temp{};
                   assign(temp, words);
                   return fieldText(&temp);
                 },
                 [&](auto) -> std::string { return ""; }},
      slot);
  // Equal texts must go with "==" and different texts with "!=": for "!=" on different texts both
  // sides are false, so the result is true.
  return (fieldText(slot) == expected) == (op == "==");
}

}  // namespace app
