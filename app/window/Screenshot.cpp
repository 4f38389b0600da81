#include "app/window/Screenshot.h"

#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace app {

std::string saveScreenshot(int width, int height, const std::string& file) {
  if (width <= 0 || height <= 0) return "the window has no pixels to save";
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
  while (glGetError() != GL_NO_ERROR) {
  }  // only the read's own errors count below
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum err = glGetError(); err != GL_NO_ERROR)
    return "the pixels could not be read (OpenGL error " + std::to_string(err) + ")";

  // OpenGL counts rows from the bottom; images count them from the top. Flipped here rather
  // than with stb's global flip switch, which would outlive this call.
  std::vector<unsigned char> image(pixels.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(image.data() + static_cast<std::size_t>(y) * row,
                pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  if (!stbi_write_png(file.c_str(), width, height, 3, image.data(), static_cast<int>(row)))
    return "cannot write the screenshot " + file;
  return {};
}

}  // namespace app
