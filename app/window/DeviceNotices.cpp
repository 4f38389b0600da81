/*
 * Shows delivered notifications and the current toast over everything else in the window, and
 * hands requested web pages to the desktop. draw runs once per ImGui frame with the time passed,
 * and takes expired notifications out of the service's own list, so they appear one after another.
 * openAskedPages keeps an index into the list of requested addresses, so each is handled once.
 */
#include "app/window/DeviceNotices.h"

#include <imgui.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "game/platform/Services.h"

// Handed to the opener, which needs the desktop session's variables to reach the browser.
extern char** environ;

namespace app {

namespace {

// The height follows the wrapped text: a title 13 high and a text 26 high give 20 + 13 + 4 + 26 =
// 63. A null text leaves out its line and the gap.
void drawBox(ImDrawList& d, ImVec2 centreTop, float width, const char* title, const char* text, ImU32 fill) {
  const float pad = 10;
  const ImVec2 titleSize = ImGui::CalcTextSize(title, nullptr, false, width - 2 * pad);
  const ImVec2 textSize = text ? ImGui::CalcTextSize(text, nullptr, false, width - 2 * pad) : ImVec2(0, 0);
  const float height = pad * 2 + titleSize.y + (text ? textSize.y + 4 : 0);
  const ImVec2 min(centreTop.x - width / 2, centreTop.y), max(centreTop.x + width / 2, centreTop.y + height);
  d.AddRectFilled(min, max, fill, 10);
  d.AddText(nullptr, 0, ImVec2(min.x + pad, min.y + pad), IM_COL32(255, 255, 255, 255), title, nullptr, width - 2 * pad);
  if (text)
    d.AddText(nullptr, 0, ImVec2(min.x + pad, min.y + pad + titleSize.y + 4), IM_COL32(210, 214, 222, 255), text, nullptr,
              width - 2 * pad);
}

}  // namespace

void DeviceNotices::draw(vg::Services& services, float seconds) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImDrawList& d = *ImGui::GetForegroundDrawList();
  auto& delivered = services.notifications.delivered();
  if (!delivered.empty()) {
    bannerShown_ += seconds;
    // The timer belongs to the front notification and restarts when that one goes, so the next
    // gets its full time.
    if (bannerShown_ > kBannerSeconds) {
      delivered.erase(delivered.begin());
      bannerShown_ = 0;
    }
  }
  // Checked again because the removal above may have emptied the list.
  if (!delivered.empty()) {
    const vg::Notification& n = delivered.front();
    // Below the clock and the window's menu at the top edge.
    drawBox(d, ImVec2(screen.x / 2, 62), std::min(screen.x - 20, 520.0f), n.title.c_str(), n.text.c_str(),
            IM_COL32(32, 36, 46, 235));
  }
  if (const std::string* toast = services.toasts.current()) {
    // The box pads 10 on each side, so a 300 pixel toast gets a 340 pixel box with 320 for text
    // and does not wrap.
    const float width = std::min(screen.x - 40, ImGui::CalcTextSize(toast->c_str()).x + 40);
    drawBox(d, ImVec2(screen.x / 2, screen.y - 120), width, toast->c_str(), nullptr, IM_COL32(20, 20, 20, 220));
  }
}

void DeviceNotices::openAskedPages(vg::Services& services) {
  const auto& urls = services.app.openedUrls;
  if (!pagesCounted_) {
    pagesCounted_ = true;
    pagesSeen_ = urls.size();
  }
  // A child that has ended is not left behind as a zombie.
  std::signal(SIGCHLD, SIG_IGN);
  for (; pagesSeen_ < urls.size(); ++pagesSeen_) {
    const std::string& url = urls[pagesSeen_];
    if (!vg::isWebAddress(url)) continue;  // the game refuses them already; never pass one on
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The game does not wait for the opener, so the frame goes on at once.
    posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  }
}

}  // namespace app
