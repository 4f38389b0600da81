#pragma once
// A connection watcher: while enabled, shows its button group exactly while the device has
// any internet reachability. A disabled watcher leaves the group as it is.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"

namespace game {

class CheckConnection : public vg::Component {
  VG_COMPONENT(CheckConnection)
 public:
  bool Conected = false;
  bool NotConected = false;
  vg::ObjectRef Botoes;  // the button group shown only online

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, Conected, NotConected, Botoes); }
  void update() override;
};

}  // namespace game
