#pragma once
// A script's way into the reflection: any field of a component (or of a record the engine
// lists the same way, such as the render settings) found by a written name, read as text,
// compared and set from script words. A name may go further than the field:
//   field          the whole field
//   field[2]       an item of a list (of values, references or records)
//   field.length   how many items a list holds
//   field[2].sub   a field of a record in a list of records
//   field.x        a part of a vector or colour (x y z w, r g b a)
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/platform/Reflection.h"

namespace vg {
class World;
}

namespace app {

struct RecordItem {
  vg::RecordListBase* list;
  std::size_t index;
};
struct ListLength {
  std::size_t value;
};

using FieldSlot = std::variant<bool*, int*, float*, std::string*, vg::Vec2*, vg::Vec3*, vg::Color*, std::vector<float>*,
                               std::vector<int>*, std::vector<std::string>*, std::vector<vg::Vec3>*, vg::ObjectRef*,
                               std::vector<vg::ObjectRef>*, vg::ComponentRefBase*, vg::ComponentRefArrayBase*, vg::Event*,
                               vg::RecordListBase*, RecordItem, ListLength>;

// What cannot be done to a field; `badScript` when the script's words are at fault (a
// value of the wrong shape) rather than the game (no such field).
class FieldError : public std::runtime_error {
 public:
  FieldError(const std::string& message, bool scriptAtFault) : std::runtime_error(message), badScript(scriptAtFault) {}
  bool badScript;
};

using FieldList = std::function<void(vg::FieldVisitor&)>;

// Every field `list` names, in its order.
std::vector<std::pair<std::string, FieldSlot>> allFields(const FieldList& list);
// The field or part of one that `name` writes; FieldError when there is none.
FieldSlot findField(const FieldList& list, std::string_view name);

// As a script line writes it: true/false, numbers, texts (quoted when needed), "x y z",
// lists in [ ], references as object paths or "none".
std::string fieldText(const FieldSlot& slot);
// Sets the field from script words, the way fieldText writes it; references name objects
// in `world`. FieldError when the words do not fit.
void setField(const FieldSlot& slot, const std::vector<std::string>& words, const vg::World& world);
// Whether `slot OP words` holds: any OP for numbers (and true/false), == and != for the rest.
bool fieldCompares(const FieldSlot& slot, const std::string& op, const std::vector<std::string>& words);

}  // namespace app
