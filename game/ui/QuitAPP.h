#pragma once
// The quit button: says so in the log and closes the game.
#include "game/platform/Component.h"

namespace game {

class QuitAPP : public vg::Component {
  VG_COMPONENT(QuitAPP)
 public:
  static void operations(vg::Operations<QuitAPP>& ops) { ops("doquit", &QuitAPP::doquit); }
  void doquit();
};

}  // namespace game
