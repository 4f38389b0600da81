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
// The widgets' texts run from about 10 pixels (a small label on a narrow screen) to 44. The
// large font scaled down up to three times reads well; smaller texts get fonts of their own.
constexpr float kWidgetFontSizes[] = {12.0f, 16.0f, 48.0f};

}  // namespace

ImFont& WidgetFonts::forSize(float pixels) const {
  const Baked& largest = fonts_.back();
  if (pixels * kMostScaledDown >= largest.pixels) return *largest.font;
  for (const Baked& f : fonts_)
    if (f.pixels >= pixels) return *f.font;
  return *largest.font;
}

WidgetFonts loadWindowFonts(vg::Log& log) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  if (std::filesystem::exists(kFontFile, ec)) {
    // Latin-1 for the game's Portuguese, plus the arrows and triangles of the driving
    // controls and other on-screen buttons.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
    bool all = io.Fonts->AddFontFromFileTTF(kFontFile, kMenuFontSize, nullptr, kRanges) != nullptr;
    std::vector<WidgetFonts::Baked> widgets;
    for (float size : kWidgetFontSizes) {
      widgets.push_back({size, io.Fonts->AddFontFromFileTTF(kFontFile, size, nullptr, kRanges)});
      all = all && widgets.back().font;
    }
    if (all) return WidgetFonts(std::move(widgets));
  }
  log.warning(std::string("no ") + kFontFile + ": accented letters will not show (install fonts-dejavu-core)");
  io.Fonts->Clear();
  return WidgetFonts({{13.0f, io.Fonts->AddFontDefault()}});
}

}  // namespace app
