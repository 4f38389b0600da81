#pragma once
// The device's photo gallery as the game asks it: pick one picture, with a title and a MIME
// type filter, and hear back later with the picked file's path or with nothing when the
// player cancels. One pick is pending at a time; whoever stands for the player answers it
// (the window's file chooser, a script's `gallery` line).
#include <functional>
#include <optional>
#include <string>

namespace vg {

class GalleryPicker {
 public:
  using Done = std::function<void(const std::optional<std::string>& path)>;
  struct Request {
    std::string title;
    std::string mimeType;
  };

  // Asks for a picture. A pick asked while another is pending replaces it: the earlier
  // asker hears a cancel, as when a second chooser closes the first.
  void pick(std::string title, std::string mimeType, Done done);
  bool pending() const { return done_ != nullptr; }
  const Request& request() const { return request_; }
  // The player's answer: a path, or nothing for a cancel. False when no pick was pending.
  bool answer(const std::optional<std::string>& path);
  // The file name extension a MIME type stands for ("image/png" → ".png"), empty if unknown.
  static std::string extensionFor(const std::string& mimeType);

 private:
  Request request_;
  Done done_;
};

}  // namespace vg
