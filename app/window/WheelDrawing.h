#pragma once
// A prize wheel's face: its sectors in turn colours, each with its label, turned as its
// object is turned about z.
struct ImDrawList;
struct ImFont;
namespace vg {
struct WidgetItem;
class WheelFace;
}

namespace app {

void drawWheelFace(ImDrawList& list, ImFont& font, const vg::WidgetItem& item, const vg::WheelFace& face);

}  // namespace app
