#include "app/window/view3d/ViewSwitch.h"

#include <imgui.h>

namespace app {

void drawViewSwitch(bool& show3d) {
  // The button names the view it goes to; Tab is said when the mouse rests on it.
  if (ImGui::Button(show3d ? "Mapa" : "3D")) show3d = !show3d;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Tab");
}

}  // namespace app
