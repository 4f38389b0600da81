#pragma once
// The window's pixels as a PNG file.
#include <string>

namespace app {

// Reads the frame just drawn (before it is shown) and writes it to `file` as a PNG. Returns
// an empty string on success, or what went wrong.
std::string saveScreenshot(int drawableWidth, int drawableHeight, const std::string& file);

}  // namespace app
