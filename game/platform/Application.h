#pragma once
// Application services: quit, the target frame rate, the pages the game asks to open and the
// forced collections of managed memory.
#include <string>
#include <string_view>
#include <vector>

namespace vg {

// Whether the browser may be asked to open `url`: an http or https address with a host and
// no spaces or control characters. Anything else (a file, a script, a command) is not a page.
bool isWebAddress(std::string_view url);

struct Application {
  bool quitRequested = false;
  int targetFrameRate = 60;
  std::vector<std::string> openedUrls;  // opened by the front end with the desktop's opener; headless only kept
  int garbageCollections = 0;

  void quit() { quitRequested = true; }
  // False, and nothing opened, for what is not a web address.
  bool openUrl(std::string url) {
    if (!isWebAddress(url)) return false;
    openedUrls.push_back(std::move(url));
    return true;
  }
  // The engine frees memory as it goes (nothing waits for a collector); a forced collection
  // is counted, so what asks for them can be seen doing so.
  void collectGarbage() { ++garbageCollections; }
};

}  // namespace vg
