#include "app/window/WindowSystem.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <stdexcept>
#include <string>

#include "app/window/WindowFonts.h"

namespace app {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& sdlError) {
  throw std::runtime_error(what + ": " + sdlError);
}

}  // namespace

WindowSystem::WindowSystem(const char* title, int width, int height, vg::Log& log) {
  // The game's own SIGINT/SIGTERM handlers stay in charge: they write the save before leaving.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) fail("SDL could not start its video", SDL_GetError());

  // OpenGL 3.3 core for the 3D view; ImGui's OpenGL 3 back end needs only 3.0 (GLSL 1.30),
  // which is asked for when 3.3 cannot be had, and then the window shows the map alone.
  // Mesa's software renderer offers 3.3 and more under a virtual display.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    const std::string error = SDL_GetError();  // read before SDL_Quit clears it
    teardown();
    fail("the window could not be opened", error);
  }
  // Smaller than this the game's widgets, scaled with the window, get too small to read.
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    context_ = SDL_GL_CreateContext(window_);
    if (context_) log.warning(std::string("no OpenGL 3.3 context (") + SDL_GetError() + "): the window shows the map only");
  }
  if (!context_) {
    const std::string error = SDL_GetError();
    teardown();
    fail("no OpenGL 3 context for the window", error);
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(1);  // where the driver allows it; the loop paces itself too

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini left in whatever folder the game was started from
  ImGui::StyleColorsDark();
  widgetFonts_.emplace(loadWindowFonts(log));
  imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  imguiGl_ = imguiSdl_ && ImGui_ImplOpenGL3_Init("#version 130");
  if (!imguiGl_) {
    teardown();
    throw std::runtime_error("the menu's drawing could not start on this OpenGL");
  }
}

WindowSystem::~WindowSystem() { teardown(); }

void WindowSystem::teardown() {
  if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
  if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
  imguiGl_ = imguiSdl_ = false;
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void WindowSystem::processEvent(const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); }

void WindowSystem::beginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void WindowSystem::render(bool clear) {
  ImGui::Render();
  int w = 0, h = 0;
  drawableSize(w, h);
  glViewport(0, 0, w, h);
  if (clear) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void WindowSystem::present() { SDL_GL_SwapWindow(window_); }

void WindowSystem::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace app
