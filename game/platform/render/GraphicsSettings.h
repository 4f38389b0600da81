#pragma once
// The engine's quality settings and the screen, as the game sets them and the front end
// applies them: the quality level (a row of the level table that sets the shadows,
// anti-aliasing and anisotropic filtering at once), each of those three on its own, and the
// render resolution. The device's own screen is the phone's the game runs on; the window
// shows that screen at its own size, and draws the 3D view at the render resolution scaled
// to it (a render resolution of the window's size costs nothing extra).
#include <iterator>

namespace vg {

class FieldVisitor;

// Shadows: 0 none, 1 hard only, 2 hard and soft. Anisotropic filtering: 0 off, 1 on (where a
// texture asks for it), 2 forced on every texture. Kept as these numbers, as the settings
// menu stores them.
namespace ShadowMode { inline constexpr int None = 0, HardOnly = 1, All = 2; }
namespace AnisotropicMode { inline constexpr int Off = 0, On = 1, Forced = 2; }

struct QualityLevel {
  const char* name;
  int shadows;
  int antiAliasing;  // multisample count: 0, 2, 4 or 8
  int anisotropic;
};

// The project's quality levels, lowest first; the game's default is level 2.
inline constexpr QualityLevel kQualityLevels[] = {
    {"Baixa", ShadowMode::None, 0, AnisotropicMode::Off},
    {"Media", ShadowMode::HardOnly, 0, AnisotropicMode::On},
    {"Alta", ShadowMode::All, 0, AnisotropicMode::On},
    {"Ultra", ShadowMode::All, 4, AnisotropicMode::Forced},
};
inline constexpr int kQualityLevelCount = static_cast<int>(std::size(kQualityLevels));

struct GraphicsSettings {
  int qualityLevel = 2;
  int shadows = kQualityLevels[2].shadows;
  int antiAliasing = kQualityLevels[2].antiAliasing;
  int anisotropic = kQualityLevels[2].anisotropic;

  // The screen as the game reads it (Screen.width/height): the device's own size until the
  // game sets a resolution, that resolution afterwards.
  int screenWidth = 1920, screenHeight = 1080;
  bool fullScreen = false;
  // The device's own screen, and the window (or the layout of a headless run) showing it.
  int deviceWidth = 1920, deviceHeight = 1080;
  int windowWidth = 1280, windowHeight = 720;

  // A device of this size shown in a window of that one, the screen at the device's size.
  void setDevice(int width, int height, int inWindowWidth, int inWindowHeight);
  // Applies a level's row; false (nothing changed) for a level out of the table.
  bool setQualityLevel(int level);
  // Counts other than 0, 2, 4 and 8 are refused (false), as a driver has no such mode;
  // modes out of 0 … 2 likewise.
  bool setAntiAliasing(int samples);
  bool setShadows(int mode);
  bool setAnisotropic(int mode);
  // Sizes below one pixel are refused (false).
  bool setResolution(int width, int height, bool full);

  // The 3D view's pixels per window pixel: the render resolution over the window, the
  // smaller of across and up so the picture keeps the window's shape (1 at the window's size).
  float renderScale() const;

  // Under the names scripts and the inspector use: qualityLevel, shadows, antiAliasing,
  // anisotropicFiltering, screenWidth, screenHeight, fullScreen.
  void fields(FieldVisitor& v);
};

}  // namespace vg
