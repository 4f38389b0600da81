// Checks a screenshot BMP: it has pixels, they are not all one colour, and each given
// point has about the given colour. Usage: window_screenshot_check FILE [x,y,r,g,b ...]
// (x, y from the top-left of the image).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 12;  // per channel, for blending and rounding in the driver

std::uint32_t le(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FILE [x,y,r,g,b ...]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
    std::cerr << argv[1] << " is missing or not a BMP\n";
    return 1;
  }
  const std::size_t offset = le(d, 10, 4);
  const auto width = static_cast<std::int32_t>(le(d, 18, 4)), rawHeight = static_cast<std::int32_t>(le(d, 22, 4));
  const int bpp = static_cast<int>(le(d, 28, 2));
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (width <= 0 || height == 0 || (bpp != 24 && bpp != 32)) {
    std::cerr << "unexpected BMP: " << width << "x" << rawHeight << " at " << bpp << " bits\n";
    return 1;
  }
  const std::size_t pixelBytes = static_cast<std::size_t>(bpp / 8);
  const std::size_t stride = (static_cast<std::size_t>(width) * pixelBytes + 3) & ~std::size_t{3};
  if (offset + stride * static_cast<std::size_t>(height) > d.size()) {
    std::cerr << "the BMP is cut short\n";
    return 1;
  }
  // Rows are stored bottom-up unless the height is negative.
  auto pixel = [&](int x, int y) {
    const int row = rawHeight > 0 ? height - 1 - y : y;
    const std::size_t at = offset + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x) * pixelBytes;
    return std::vector<int>{d[at + 2], d[at + 1], d[at]};  // stored as blue, green, red
  };

  bool uniform = true;
  const auto first = pixel(0, 0);
  for (int y = 0; y < height && uniform; ++y)
    for (int x = 0; x < width && uniform; ++x) uniform = pixel(x, y) == first;
  if (uniform) {
    std::cerr << "every pixel is " << first[0] << "," << first[1] << "," << first[2] << "\n";
    return 1;
  }

  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    int x = 0, y = 0, r = 0, g = 0, b = 0;
    if (std::sscanf(argv[i], "%d,%d,%d,%d,%d", &x, &y, &r, &g, &b) != 5 || x < 0 || y < 0 || x >= width ||
        y >= height) {
      std::cerr << "bad or outside point: " << argv[i] << "\n";
      return 2;
    }
    const auto got = pixel(x, y);
    const int want[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
      if (std::abs(got[static_cast<std::size_t>(c)] - want[c]) > kTolerance) {
        std::cerr << "at " << x << "," << y << ": " << got[0] << "," << got[1] << "," << got[2] << ", expected about "
                  << r << "," << g << "," << b << "\n";
        ++failures;
        break;
      }
  }
  if (failures) return 1;
  std::cout << argv[1] << ": " << width << "x" << height << ", checked " << argc - 2 << " points\n";
  return 0;
}
