#pragma once
// Changes scenes; bound to buttons in the scene.
#include <string>

#include "game/platform/Component.h"

namespace game {

class Menu : public vg::Component {
  VG_COMPONENT(Menu)
 public:
  static void operations(vg::Operations<Menu>& ops) { ops("ChangeScene", &Menu::ChangeScene); }
  // Loads the scene of that name in place of the current one, at the end of the frame.
  void ChangeScene(const std::string& value);
};

}  // namespace game
