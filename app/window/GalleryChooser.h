#pragma once
// The window's stand-in for the device's photo gallery: while the game waits on a pick, a
// small list of the pictures folder's files of the asked type; a click answers with that
// file, Cancelar with nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "game/platform/gallery/GalleryPicker.h"

namespace app {

class GalleryChooser {
 public:
  explicit GalleryChooser(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // $VIAGORA_PICTURES, else $XDG_PICTURES_DIR, else ~/Pictures, else the working folder.
  static std::filesystem::path defaultFolder();
  // The regular files in `folder` whose name ends in `extension` (any case), sorted by name;
  // every regular file when the extension is empty. A folder that cannot be read has none.
  static std::vector<std::filesystem::path> pictures(const std::filesystem::path& folder, const std::string& extension);

  // Draws the chooser while a pick is pending, and answers it on the player's choice.
  void draw(vg::GalleryPicker& picker);

 private:
  std::filesystem::path folder_;
  bool open_ = false;  // the list is read once each time a pick opens
  std::vector<std::filesystem::path> files_;
};

}  // namespace app
