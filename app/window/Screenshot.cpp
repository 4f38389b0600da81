#include "app/window/Screenshot.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <memory>
#include <vector>

namespace app {

std::string saveScreenshot(int width, int height, const std::string& file) {
  if (width <= 0 || height <= 0) return "the window has no pixels to save";
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  while (glGetError() != GL_NO_ERROR) {
  }  // only the read's own errors count below
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum err = glGetError(); err != GL_NO_ERROR)
    return "the pixels could not be read (OpenGL error " + std::to_string(err) + ")";

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!surface) return std::string("no surface for the screenshot: ") + SDL_GetError();
  // OpenGL counts rows from the bottom; images count them from the top.
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  auto* dst = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < height; ++y)
    std::memcpy(dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  if (SDL_SaveBMP(surface.get(), file.c_str()) != 0)
    return "cannot write the screenshot " + file + ": " + SDL_GetError();
  return {};
}

}  // namespace app
