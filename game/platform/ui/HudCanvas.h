#pragma once
// A HUD canvas that switches its Canvas off while a ScreenPanel is shown and on again once
// none is; one that belongs with another part of the HUD (`shownWith`, the driving controls)
// is also off while that part is. Only the Canvas component is switched, never the object: what the game shows or
// hides on the HUD keeps its own state and comes back as it was.
#include <cstdint>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Reflection.h"
#include "game/platform/Ref.h"

namespace vg {

class HudCanvas : public Component {
  VG_COMPONENT(HudCanvas)
 public:
  HudCanvas() = default;
  // A copy finds its own panels and Canvas: what this one kept belongs to its own world.
  HudCanvas(const HudCanvas& other) : Component(other), shownWith(other.shownWith) {}
  ObjectRef shownWith;  // none: shown whenever no panel is
  void fields(FieldVisitor& v) override {
    followedState_ = ~std::uint64_t{0};  // a visitor may point shownWith elsewhere
    v.field("shownWith", shownWith, Optional);
  }
  void onEnable() override { follow(); }
  void update() override { follow(); }
  void lateUpdate() override { follow(); }
  // Whether a panel is shown now, so the HUD is out of the way.
  bool steppedAside() const;

 private:
  void follow();
  // The scene's panels, found again only after objects or components came or went: the HUD
  // asks twice a frame, and a walk over every object each time cost more than the rest of
  // the frame together.
  mutable std::vector<Ref<class ScreenPanel>> panels_;
  mutable std::uint64_t panelsVersion_ = ~std::uint64_t{0};
  // The answer, kept until the structure or an object's active state changes.
  mutable bool answer_ = false;
  mutable std::uint64_t answerActiveVersion_ = ~std::uint64_t{0};
  // The world's stateVersion when it last followed: what it follows (the panels, shownWith,
  // its Canvas) changes only with that, so until it moves there is nothing to do.
  std::uint64_t followedState_ = ~std::uint64_t{0};
  // Its own Canvas, looked up again on the same changes.
  class Canvas* canvas_ = nullptr;
  std::uint64_t canvasVersion_ = ~std::uint64_t{0};
};

}  // namespace vg
