/*
 * Holds the screen and quality choices and checks them before storing. Each setter that returns a
 * bool tests its input first, so a refused call leaves every field as it was.
 */
#include "game/platform/render/GraphicsSettings.h"

#include <algorithm>

#include "game/platform/Reflection.h"

namespace vg {

void GraphicsSettings::setDevice(int width, int height, int inWindowWidth, int inWindowHeight) {
  // Any resolution the game had set is overwritten here, so setResolution has to come after this
  // call.
  deviceWidth = screenWidth = width;
  deviceHeight = screenHeight = height;
  windowWidth = inWindowWidth;
  windowHeight = inWindowHeight;
}

float GraphicsSettings::renderScale() const {
  // Guards the divisions below against a window without size.
  if (windowWidth < 1 || windowHeight < 1) return 1;
  // A 1920x1080 screen in a 1280x720 window gives 1.5; at 1280x1080 the ratios are 1 and 1.5, so 1
  // is used.
  return std::min(static_cast<float>(screenWidth) / static_cast<float>(windowWidth),
                  static_cast<float>(screenHeight) / static_cast<float>(windowHeight));
}

bool GraphicsSettings::setQualityLevel(int level) {
  if (level < 0 || level >= kQualityLevelCount) return false;
  const QualityLevel& row = kQualityLevels[level];
  // Later calls to the single setters leave qualityLevel alone, so it names the last level
  // applied, not necessarily the current mix.
  qualityLevel = level;
  shadows = row.shadows;
  antiAliasing = row.antiAliasing;
  anisotropic = row.anisotropic;
  return true;
}

bool GraphicsSettings::setAntiAliasing(int samples) {
  if (samples != 0 && samples != 2 && samples != 4 && samples != 8) return false;
  antiAliasing = samples;
  return true;
}

bool GraphicsSettings::setResolution(int width, int height, bool full) {
  if (width < 1 || height < 1) return false;
  screenWidth = width;
  screenHeight = height;
  fullScreen = full;
  return true;
}

bool GraphicsSettings::setShadows(int mode) {
  if (mode < ShadowMode::None || mode > ShadowMode::All) return false;
  shadows = mode;
  return true;
}

bool GraphicsSettings::setAnisotropic(int mode) {
  if (mode < AnisotropicMode::Off || mode > AnisotropicMode::Forced) return false;
  anisotropic = mode;
  return true;
}

void GraphicsSettings::fields(FieldVisitor& v) {
  v.field("qualityLevel", qualityLevel);
  v.field("shadows", shadows);
  v.field("antiAliasing", antiAliasing);
  v.field("anisotropicFiltering", anisotropic);
  v.field("screenWidth", screenWidth);
  v.field("screenHeight", screenHeight);
  v.field("fullScreen", fullScreen);
}

}  // namespace vg
