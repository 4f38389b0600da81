#pragma once
// Application services: quit, the target frame rate, and pages the game asks to open.
#include <string>
#include <vector>

namespace vg {

struct Application {
  bool quitRequested = false;
  int targetFrameRate = 60;
  std::vector<std::string> openedUrls;  // shown by the front end; headless only records them

  void quit() { quitRequested = true; }
  void openUrl(std::string url) { openedUrls.push_back(std::move(url)); }
};

}  // namespace vg
