#pragma once
// The save's word to the player, on screen: a save that is not being written, or a damaged
// save kept aside for a fresh one. Said once: dismissed, it shows again only for news.
#include <string>

#include "app/window/WindowChrome.h"

namespace app {

class Session;

class SaveNotice {
 public:
  // Draws the notice, if there is one to tell, and adds it to `chrome`.
  void draw(const Session& session, WindowChrome& chrome);

 private:
  std::string dismissed_;  // the notice the player closed
};

}  // namespace app
