#include "app/window/WindowFonts.h"

#include <imgui.h>

#include <filesystem>
#include <string>

namespace app {

namespace {

// DejaVu has the accented letters of the game's Portuguese ("VOCÊ", "ÁRVORE"); ImGui's
// built-in font stops at ASCII.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kMenuFontSize = 15.0f;
constexpr float kWidgetFontSize = 48.0f;

}  // namespace

ImFont* loadWindowFonts(vg::Log& log) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  if (std::filesystem::exists(kFontFile, ec)) {
    // Latin-1 for the game's Portuguese, plus the arrows and triangles of the driving
    // controls and other on-screen buttons.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
    ImFont* menu = io.Fonts->AddFontFromFileTTF(kFontFile, kMenuFontSize, nullptr, kRanges);
    ImFont* widgets = io.Fonts->AddFontFromFileTTF(kFontFile, kWidgetFontSize, nullptr, kRanges);
    if (menu && widgets) return widgets;
  }
  log.warning(std::string("no ") + kFontFile + ": accented letters will not show (install fonts-dejavu-core)");
  io.Fonts->Clear();
  return io.Fonts->AddFontDefault();
}

}  // namespace app
