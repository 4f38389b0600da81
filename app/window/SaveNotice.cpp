/*
 * Shows the session's save notice in a small window, frame after frame, until its OK button is
 * pressed.
 */
#include "app/window/SaveNotice.h"

#include <imgui.h>

#include <algorithm>

#include "app/session/Session.h"

namespace app {

void SaveNotice::draw(const Session& session, WindowChrome& chrome) {
  const std::string notice = session.saveNotice();
  // Dismissal is remembered by the notice's text, so the same words stay hidden and different ones
  // open the window again.
  if (notice.empty() || notice == dismissed_) return;
  const ImGuiIO& io = ImGui::GetIO();
  // Top middle, over the game's screens: the player must see it, and it goes with one click.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, 10), ImGuiCond_Always, ImVec2(0.5f, 0));
  ImGui::SetNextWindowSize(ImVec2(std::min(io.DisplaySize.x - 20, 560.0f), 0), ImGuiCond_Always);
  ImGui::Begin("The save", nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize |
                   ImGuiWindowFlags_NoMove);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.8f, 0.3f, 1));
  ImGui::TextWrapped("%s", notice.c_str());
  ImGui::PopStyleColor();
  if (ImGui::Button("OK")) dismissed_ = notice;
  // This must come between Begin and End, while the notice is still ImGui's current window.
  chrome.addCurrentWindow("save notice", false);
  ImGui::End();
}

}  // namespace app
