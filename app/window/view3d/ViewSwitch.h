#pragma once
// The window's button that switches between the city in 3D and the map (Tab does the same),
// drawn in the window's menu bar.
namespace app {

// Draws the button in the ImGui window being drawn; flips `show3d` when it is clicked.
void drawViewSwitch(bool& show3d);

}  // namespace app
