#pragma once
// Reading a picture file from outside the game (a path the player picked or the save holds):
// only a regular file, no larger than a byte cap, whose dimensions, read before decoding,
// stay under a pixel cap; then decoded to RGBA and scaled down to fit a largest side.
#include <cstdint>
#include <string>
#include <vector>

namespace vg {

struct ImageLimits {
  std::uintmax_t maxFileBytes = 16u * 1024u * 1024u;
  std::uint64_t maxPixels = 4096ull * 4096ull;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width * height * 4, rows from the top
};

struct ImageLoad {
  bool ok = false;
  std::string error;  // why not, for the log
  RgbaImage image;
};

// `maxSide` > 0 scales a larger picture down, keeping its proportions.
ImageLoad loadImageFile(const std::string& path, int maxSide, const ImageLimits& limits = {});

}  // namespace vg
