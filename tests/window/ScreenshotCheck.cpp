// Checks a screenshot PNG: it is the size asked, its pixels are not all one colour, and each
// given point has about the given colour.
// Usage: window_screenshot_check FILE WIDTHxHEIGHT [x,y,r,g,b ...] (x, y from the top left).
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

constexpr int kTolerance = 12;  // per channel, for blending and rounding in the driver

}  // namespace

// Exits with 0 when the image passes, 1 when it cannot be loaded or fails a check, and 2 when the
// arguments are malformed or a point lies outside the image.
int main(int argc, char** argv) {
  int wantWidth = 0, wantHeight = 0;
  if (argc < 3 || std::sscanf(argv[2], "%dx%d", &wantWidth, &wantHeight) != 2) {
    std::cerr << "usage: " << argv[0] << " FILE WIDTHxHEIGHT [x,y,r,g,b ...]\n";
    return 2;
  }
  int width = 0, height = 0, channels = 0;
  // Asking for 3 channels makes stb_image convert whatever the file holds to RGB, which the stride
  // of 3 in `pixel` relies on.
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data(stbi_load(argv[1], &width, &height, &channels, 3),
                                                                  stbi_image_free);
  if (!data) {
    std::cerr << argv[1] << " is missing or not an image: " << stbi_failure_reason() << "\n";
    return 1;
  }
  if (width != wantWidth || height != wantHeight) {
    std::cerr << argv[1] << " is " << width << "x" << height << ", expected " << wantWidth << "x" << wantHeight << "\n";
    return 1;
  }
  // Does no bounds check, so callers must keep x and y inside the image. At width 640, (2, 1)
  // starts at byte (640 + 2) * 3 = 1926.
  auto pixel = [&](int x, int y) {
    return data.get() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  };

  // Compared exactly with the top left pixel, without the tolerance; the first different pixel
  // ends both loops. A 1x1 image counts as uniform.
  bool uniform = true;
  for (int y = 0; y < height && uniform; ++y)
    for (int x = 0; x < width && uniform; ++x) uniform = std::memcmp(pixel(x, y), pixel(0, 0), 3) == 0;
  if (uniform) {
    const unsigned char* p = pixel(0, 0);
    std::cerr << "every pixel is " << int{p[0]} << "," << int{p[1]} << "," << int{p[2]} << "\n";
    return 1;
  }

  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    int x = 0, y = 0, want[3] = {0, 0, 0};
    if (std::sscanf(argv[i], "%d,%d,%d,%d,%d", &x, &y, &want[0], &want[1], &want[2]) != 5 || x < 0 || y < 0 ||
        x >= width || y >= height) {
      std::cerr << "bad or outside point: " << argv[i] << "\n";
      return 2;
    }
    const unsigned char* got = pixel(x, y);
    // A channel off by 12 passes, by 13 fails. The break counts and reports a point once, however
    // many channels differ.
    for (int c = 0; c < 3; ++c)
      if (std::abs(got[c] - want[c]) > kTolerance) {
        std::cerr << "at " << x << "," << y << ": " << int{got[0]} << "," << int{got[1]} << "," << int{got[2]}
                  << ", expected about " << want[0] << "," << want[1] << "," << want[2] << "\n";
        ++failures;
        break;
      }
  }
  // Decided only after the loop, so one run reports all the mismatched points.
  if (failures) return 1;
  std::cout << argv[1] << ": " << width << "x" << height << ", checked " << argc - 3 << " points\n";
  return 0;
}
