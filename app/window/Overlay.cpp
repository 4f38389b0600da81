#include "app/window/Overlay.h"

#include <imgui.h>

#include <string>

namespace app {

namespace {

constexpr std::size_t kShownLogLines = 10;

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
  // Bottom right: the corner the game's screens leave free.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 10, io.DisplaySize.y - 10), ImGuiCond_FirstUseEver, ImVec2(1, 1));
  ImGui::SetNextWindowSize(ImVec2(400, 0), ImGuiCond_FirstUseEver);
  // Folded at first: it opens on a click and then covers none of the game's buttons unasked.
  ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("VIAGORA", nullptr, ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoSavedSettings)) {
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
