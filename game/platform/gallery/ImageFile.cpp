/*
 * Turns a path into RGBA pixels through a row of checks, cheapest first: file type and size, then
 * the bytes read, then the dimensions in the header, and only then the full decode and any
 * scaling. Each failure returns a fresh result with ok false and a reason, so no half-filled image
 * gets out.
 */
#include "game/platform/gallery/ImageFile.h"

#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>

namespace vg {
namespace {

ImageLoad failed(std::string why) {
  ImageLoad r;
  r.error = std::move(why);
  return r;
}

}  // namespace

ImageLoad loadImageFile(const std::string& path, int maxSide, const ImageLimits& limits) {
  if (path.empty()) return failed("no path");
  // stat, not an open: opening a FIFO would wait for a writer.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return failed("no such file");
  // stat follows symbolic links, so a link to a regular file passes; directories and devices do
  // not.
  if (!S_ISREG(st.st_mode)) return failed("not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > limits.maxFileBytes)
    return failed("file of " + std::to_string(st.st_size) + " bytes is over the cap of " +
                  std::to_string(limits.maxFileBytes));

  std::ifstream in(path, std::ios::binary);
  if (!in) return failed("cannot be opened");
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The file may have grown between the stat and the read.
  if (bytes.size() > limits.maxFileBytes) return failed("file grew over the cap while read");
  if (bytes.empty()) return failed("empty file");

  int w = 0, h = 0, channels = 0;
  // stb takes the length as an int, so the byte cap must stay within int range; the default of 16
  // MiB does.
  const int len = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &channels)) return failed("not a picture");
  if (w <= 0 || h <= 0) return failed("picture without pixels");
  // A small compressed file can unpack to a huge picture, so this comes before decoding. The
  // product is taken in 64 bits because 65536 x 65536 would overflow an int.
  if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > limits.maxPixels)
    return failed("picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the cap of " +
                  std::to_string(limits.maxPixels) + " pixels");

  // Asking for 4 channels makes stb expand grey or RGB pictures to RGBA; the deleter frees its
  // buffer on every return below.
  std::unique_ptr<unsigned char, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4), stbi_image_free);
  if (!decoded) return failed(std::string("cannot be decoded: ") + (stbi_failure_reason() ? stbi_failure_reason() : "?"));

  ImageLoad r;
  r.ok = true;
  const int side = std::max(w, h);
  if (maxSide > 0 && side > maxSide) {
    // A 4000x3000 picture with maxSide 1024 gets s = 0.256 and becomes 1024x768. The floor of 1
    // keeps a very thin picture, such as 5000x1, from rounding to no height.
    const double s = static_cast<double>(maxSide) / side;
    const int nw = std::max(1, static_cast<int>(std::lround(w * s)));
    const int nh = std::max(1, static_cast<int>(std::lround(h * s)));
    r.image.pixels.resize(static_cast<std::size_t>(nw) * nh * 4);
    if (!stbir_resize_uint8(decoded.get(), w, h, 0, r.image.pixels.data(), nw, nh, 0, 4))
      return failed("cannot be scaled down");
    r.image.width = nw;
    r.image.height = nh;
  } else {
    r.image.width = w;
    r.image.height = h;
    r.image.pixels.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(w) * h * 4);
  }
  return r;
}

}  // namespace vg
