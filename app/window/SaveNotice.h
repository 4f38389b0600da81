#pragma once
// The save's word to the player, on screen: a save that is not being written, or a damaged
// save kept aside for a fresh one. Said once: dismissed, it shows again only for news.
#include <string>

namespace app {

class Session;

class SaveNotice {
 public:
  void draw(const Session& session);

 private:
  std::string dismissed_;  // the notice the player closed
};

}  // namespace app
