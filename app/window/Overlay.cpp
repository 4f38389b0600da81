#include "app/window/Overlay.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/window/view3d/ViewSwitch.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {

constexpr std::size_t kShownLogLines = 10;
// The bar is pinned to the top edge, right of the clock and weather and left of the
// balance, where the game's screens leave a strip free: its right edge this far (in the
// game's reference pixels) from the screen's right edge, which the balance box takes.
constexpr float kClearOfTheBalance = 270;
constexpr float kOpenWidth = 460;
// Narrower than this, the strip between the weather and the balance holds the menu's button
// alone: the view switch moves into the unfolded menu.
constexpr float kRoomForTheSwitch = 900;
constexpr ImGuiWindowFlags kBarFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;

ImVec4 levelColour(vg::LogLevel level) {
  switch (level) {
    case vg::LogLevel::Warning: return ImVec4(1.0f, 0.8f, 0.3f, 1);
    case vg::LogLevel::Error: return ImVec4(1.0f, 0.4f, 0.4f, 1);
    default: return ImVec4(0.85f, 0.85f, 0.85f, 1);
  }
}

void drawLog(const vg::Log& log) {
  const auto& lines = log.lines();
  const std::size_t first = lines.size() > kShownLogLines ? lines.size() - kShownLogLines : 0;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4, 1));
  const float lineHeight = ImGui::GetTextLineHeight() + 1;
  ImGui::BeginChild("log", ImVec2(0, lineHeight * kShownLogLines), false, ImGuiWindowFlags_HorizontalScrollbar);
  if (lines.empty()) ImGui::TextDisabled("(nothing logged yet)");
  for (std::size_t i = first; i < lines.size(); ++i) {
    const auto& line = lines[i];
    ImGui::TextColored(levelColour(line.level), "%d  %s", line.frame, line.text.c_str());
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

// The unfolded menu, hung below the bar from its right edge and kept inside the window.
void drawMenu(vg::Services& services, const vg::Log& log, const std::string& sceneName, OverlaySwitches& switches,
              OverlayResult& result, ImVec2 barBottomRight, WindowChrome& chrome) {
  const ImGuiIO& io = ImGui::GetIO();
  const float width = std::min(kOpenWidth, io.DisplaySize.x - 8);
  const float left = std::clamp(barBottomRight.x - width, 4.0f, std::max(4.0f, io.DisplaySize.x - width - 4));
  ImGui::SetNextWindowPos(ImVec2(left, barBottomRight.y + 2), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(width, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(width, std::max(40.0f, io.DisplaySize.y - barBottomRight.y - 6)));
  if (ImGui::Begin("VIAGORA menu", nullptr,
                   ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize)) {
    // Everything but the log sits in the menu bar.
    if (ImGui::BeginMenuBar()) {
      if (switches.has3d && io.DisplaySize.x < kRoomForTheSwitch) drawViewSwitch(switches.show3d);
      if (ImGui::MenuItem("Quit")) result.quit = true;
      ImGui::Checkbox("Network", &services.network.reachable);
      ImGui::Checkbox("Follow", &switches.follow);
      ImGui::Checkbox("Inspector (F1)", &switches.inspector);
      ImGui::TextDisabled("%s  frame %d  %.0f fps", sceneName.c_str(), services.time.frameCount, io.Framerate);
      ImGui::EndMenuBar();
    }
    drawLog(log);
    const auto& urls = services.app.openedUrls;
    if (!urls.empty()) {
      ImGui::TextUnformatted("Pages the game opened:");
      for (std::size_t i = urls.size() > 3 ? urls.size() - 3 : 0; i < urls.size(); ++i)
        ImGui::BulletText("%s", urls[i].c_str());
    }
    chrome.addCurrentWindow("menu, unfolded", false);
  }
  ImGui::End();
}

}  // namespace

OverlayResult drawOverlay(vg::Services& services, const vg::Log& log, const std::string& sceneName,
                          OverlaySwitches& switches, WindowChrome& chrome) {
  OverlayResult result;
  const ImGuiIO& io = ImGui::GetIO();
  // Placed anew every frame, so it stays on the screen whatever the window's size becomes.
  const float scale = vg::canvasFrame(io.DisplaySize.x, io.DisplaySize.y).scale;
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - kClearOfTheBalance * scale, 0), ImGuiCond_Always, ImVec2(1, 0));
  ImGui::SetNextWindowBgAlpha(0.75f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(3, 2));
  ImVec2 barBottomRight(0, 0);
  if (ImGui::Begin("##bar", nullptr, kBarFlags)) {
    // The button names what it does: it folds the menu out, or back.
    if (ImGui::Button(switches.menuOpen ? "VIAGORA \xe2\x96\xb4" : "VIAGORA \xe2\x96\xbe")) switches.menuOpen = !switches.menuOpen;
    if (switches.has3d && io.DisplaySize.x >= kRoomForTheSwitch) {
      ImGui::SameLine();
      drawViewSwitch(switches.show3d);
    }
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    barBottomRight = ImVec2(pos.x + size.x, pos.y + size.y);
    chrome.addCurrentWindow("menu bar", true);
  }
  ImGui::End();
  ImGui::PopStyleVar();
  if (switches.menuOpen) drawMenu(services, log, sceneName, switches, result, barBottomRight, chrome);
  return result;
}

}  // namespace app
