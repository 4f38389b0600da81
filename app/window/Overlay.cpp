#include "app/window/Overlay.h"

#include <imgui.h>

#include <string>

#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {

constexpr std::size_t kShownLogLines = 10;
// The menu is pinned to the top edge, right of the clock and weather and left of the
// balance, where the game's screens leave a strip free: its right edge this far (in the
// game's reference pixels) from the screen's right edge, which the balance box takes.
constexpr float kClearOfTheBalance = 270;
constexpr float kFoldedWidth = 180, kOpenWidth = 460;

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

}  // namespace

OverlayResult drawOverlay(vg::Services& services, const vg::Log& log, const std::string& sceneName,
                          OverlaySwitches& switches) {
  OverlayResult result;
  const ImGuiIO& io = ImGui::GetIO();
  // Placed anew every frame, so it stays on the screen whatever its size becomes; open, it
  // grows down into the window, never below it.
  const float scale = vg::canvasFrame(io.DisplaySize.x, io.DisplaySize.y).scale;
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - kClearOfTheBalance * scale, 0), ImGuiCond_Always, ImVec2(1, 0));
  ImGui::SetNextWindowSize(ImVec2(switches.menuOpen ? kOpenWidth : kFoldedWidth, 0), ImGuiCond_Always);
  // Folded at first: it opens on a click and then covers none of the game's buttons unasked.
  ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
  const bool open = ImGui::Begin("VIAGORA", nullptr,
                                 ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
  switches.menuOpen = !ImGui::IsWindowCollapsed();
  if (!open) {
    ImGui::End();
    return result;
  }
  // Everything but the log sits in the menu bar, so the window stays out of the game's way.
  if (ImGui::BeginMenuBar()) {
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
  ImGui::End();
  return result;
}

}  // namespace app
