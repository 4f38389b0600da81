#pragma once
// A prize wheel's face: its sectors in turn colours, each with its label, turned as its
// object is turned about z.
struct ImDrawList;
namespace vg {
struct WidgetItem;
class WheelFace;
}

namespace app {

class WidgetFonts;

void drawWheelFace(ImDrawList& list, const WidgetFonts& fonts, const vg::WidgetItem& item, const vg::WheelFace& face);

}  // namespace app
