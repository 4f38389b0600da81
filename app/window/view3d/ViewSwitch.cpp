#include "app/window/view3d/ViewSwitch.h"

#include <imgui.h>

namespace app {

void drawViewSwitch(bool& show3d) {
  const ImGuiIO& io = ImGui::GetIO();
  // Above the menu's folded title bar, which takes the bottom-right corner itself.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 10, io.DisplaySize.y - 40), ImGuiCond_Always, ImVec2(1, 1));
  ImGui::SetNextWindowBgAlpha(0.6f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;
  if (ImGui::Begin("##view", nullptr, kFlags)) {
    // The button names the view it goes to.
    if (ImGui::Button(show3d ? "Mapa (Tab)" : "3D (Tab)")) show3d = !show3d;
  }
  ImGui::End();
}

}  // namespace app
