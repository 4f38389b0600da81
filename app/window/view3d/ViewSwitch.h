#pragma once
// The window's button that switches between the city in 3D and the map (Tab does the same):
// a small button in the bottom-right corner, over the menu's folded title bar.
namespace app {

// Draws the button; flips `show3d` when it is clicked.
void drawViewSwitch(bool& show3d);

}  // namespace app
