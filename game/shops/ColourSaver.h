#pragma once
// What the two colour savers (the headlights' and the paint's) share: a key prefix under
// which a colour is stored as prefix_r, _g, _b, _a. Two savers on one prefix would store
// over each other, so when the scene loads every saver that shares its prefix with another
// is refused: it says so, and neither restores nor stores anything.
#include <string>

#include "game/platform/Component.h"

namespace game {

class ColourSaver : public vg::Component {
 public:
  std::string chavePrefs = "corMaterial";

  void awake() override;
  bool refused() const { return refused_; }

 protected:
  vg::Color read(vg::Color fallback) const;
  void write(vg::Color c);  // and flushes the store to disk

 private:
  bool refused_ = false;
};

}  // namespace game
