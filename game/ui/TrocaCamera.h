#pragma once
// The camera key (C, or the key the player gave it) steps through the game's own cameras:
// the driving camera, then each of `Cameras` in turn (shown while it is the view), then the
// driving camera again.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Input.h"
#include "game/platform/Ref.h"

namespace game {

class TrocaCamera : public vg::Component {
  VG_COMPONENT(TrocaCamera)
 public:
  std::vector<vg::ObjectRef> Cameras;
  int atual = -1;  // the camera shown, -1 for the driving camera
  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TrocaCamera>& ops);
  void start() override;
  void update() override;
  void Proxima();
};

}  // namespace game
