#pragma once
// The city in 3D, drawn with OpenGL 3.3 core into the window's back buffer under the
// canvases: the sky, the ground, the roads with their markings, the renderers' bodies in
// their materials (the solid colliders that have none stand as buildings of their size),
// cars with their wheels turning and steering, the drawn lines (the GPS route) on the road,
// the sun from the sky's clock with a shadow map, ambient light, fog, lamps and headlights
// by night, and rain. Needs a current OpenGL 3.3 context: the constructor throws
// std::runtime_error without one.
#include <memory>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/window/view3d/ViewCamera.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/render/Rendering.h"

namespace app {

struct CityFrameStats {
  int drawCalls = 0;        // of the whole frame: shadow map, sky, bodies and rain
  int shadowDrawCalls = 0;  // of those, into the shadow map
  int triangles = 0;
  int instanced = 0;        // bodies drawn as copies of one mesh, many to a call (in the lit pass)
};

class CityView {
 public:
  explicit CityView(vg::Log& log);
  ~CityView();
  CityView(const CityView&) = delete;
  CityView& operator=(const CityView&) = delete;

  // Draws the world as it stands into the current framebuffer of `width` × `height` pixels;
  // `seconds` moves the rain.
  CityFrameStats draw(const vg::World& world, const vg::RenderSettings& render, double seconds, int width, int height);
  // Where the last frame looked from, and how a world point lands on the window then
  // (false behind the eye).
  const ViewPose& pose() const { return pose_; }
  bool project(vg::Vec3 world, float& x, float& y) const;

  bool shadows = true;
  int shadowMapSize = 512;   // texels a side, over the shadows' reach around the player
  float shadowReach = 60;    // metres either way round the followed object that cast and take shadows
  // The sun's soft shadows as soft (four taps); hard ones otherwise, and always when off.
  bool softShadows = false;
  // How steeply the textures may be looked along before they blur (1: no anisotropic filtering).
  float anisotropy = 1;
  // The frame drawn is shown at another size (scaled up from a lower render resolution):
  // project() lands on that size.
  void presentedAt(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  vg::Log& log_;
  ViewPose pose_;
  float viewProj_[16] = {};
  int width_ = 0, height_ = 0;
  // How far each car's wheels have turned, from how far the car went since the last frame.
  struct WheelState {
    vg::Vec3 last;
    float spin = 0;  // degrees
    bool seen = false;
  };
  std::unordered_map<const vg::GameObject*, WheelState> wheels_;
  std::vector<const vg::GameObject*> shown_;
  std::uint64_t shownVersion_ = 0;
  const vg::World* shownWorld_ = nullptr;
};

}  // namespace app
