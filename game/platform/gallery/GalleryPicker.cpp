/*
 * Holds one request and its callback, which doubles as the pending flag: pick() sets it and
 * answer() clears it. request_ keeps its old value after an answer, so it means something only
 * while pending() is true.
 */
#include "game/platform/gallery/GalleryPicker.h"

#include <utility>

namespace vg {

void GalleryPicker::pick(std::string title, std::string mimeType, Done done) {
  if (done_) answer(std::nullopt);
  request_ = {std::move(title), std::move(mimeType)};
  done_ = std::move(done);
}

bool GalleryPicker::answer(const std::optional<std::string>& path) {
  if (!done_) return false;
  // The listener may ask again from inside its answer: take it out first.
  Done done = std::exchange(done_, nullptr);
  done(path);
  return true;
}

std::string GalleryPicker::extensionFor(const std::string& mimeType) {
  static constexpr std::pair<const char*, const char*> kTypes[] = {
      {"image/png", ".png"}, {"image/jpeg", ".jpg"}, {"image/bmp", ".bmp"}, {"image/gif", ".gif"}};
  for (auto [mime, ext] : kTypes)
    if (mimeType == mime) return ext;
  return {};
}

}  // namespace vg
