#include "app/window/Screenshot.h"

#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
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
  // Encoded in memory and written by us: stb's own file writing never learns that the last
  // write or the close failed (a full disk, /dev/full), and a PNG cut short is no picture.
  std::string png;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, image.data(), static_cast<int>(row)))
    return "cannot encode the screenshot " + file;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) return "cannot write the screenshot " + file + ": " + std::strerror(errno);
  return {};
}

}  // namespace app
