#pragma once
// The busy switch: the points of interest that a delivery or a job switches off while it
// runs and on again when it ends, so that the map and the prompts lead only to the running
// task. Each set is one component whose fields name its members (under the names their
// owners use); its table says of each member what kind it is and what the task's start and
// end do with it. Being busy is nothing but the members' states: the sets keep no flag.
#include <span>
#include <vector>

#include "game/navigation/ExemploGPS.h"
#include "game/places/ProximityPrompt.h"
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

enum class MemberKind {
  Object,     // off: deactivated, with everything on it
  Prompt,     // off: disabled; its canvas keeps the state it has
  GpsTarget,  // on: routes the GPS to its destination two seconds later
  HudImage,   // off: not drawn
  HudButton,  // off: cannot be pressed
};

// What a task's start or end does with a member.
enum class Switch { Leave, Off, On };

struct MemberRule {
  const char* field;
  MemberKind kind;
  Switch atStart;
  Switch atEnd;
};

// One member's reference; only the one of its kind is set.
struct MemberRef {
  vg::ObjectRef object;
  vg::Ref<ProximityPrompt> prompt;
  vg::Ref<ExemploGPS> gpsTarget;
  vg::Ref<vg::Image> image;
  vg::Ref<vg::Button> button;
};

class PointsOfInterest : public vg::Component {
 public:
  static constexpr const char* kClassName = "PointsOfInterest";
  void fields(vg::FieldVisitor& v) override;
  // The task starts: the set's members off, as its table says.
  void SwitchOff() {
    apply(&MemberRule::atStart);
    switched(false);
  }
  // The task ends: the set's members on, as its table says.
  void SwitchOn() {
    apply(&MemberRule::atEnd);
    switched(true);
  }

  virtual std::span<const MemberRule> rules() const = 0;
  // The two operations every set offers its buttons and scripts.
  template <class Set>
  static void switchOperations(vg::Operations<Set>& ops) {
    ops.add("SwitchOff", [](Set& set) { set.SwitchOff(); });
    ops.add("SwitchOn", [](Set& set) { set.SwitchOn(); });
  }
  // A member by its field name, for the owners' own steps and for checks.
  const MemberRef* member(std::string_view field) const;
  bool isOn(std::size_t i) const;
  std::size_t size() const { return rules().size(); }

 protected:
  explicit PointsOfInterest(std::size_t count) : members_(count) {}
  // After the set's own members: a set may switch another set along with it.
  virtual void switched(bool /*on*/) {}

 private:
  void apply(Switch MemberRule::*when);
  std::vector<MemberRef> members_;
};

}  // namespace game
