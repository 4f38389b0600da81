#pragma once
// Where the 3D view is drawn when the graphics settings ask for another render resolution or
// for multisampling: a framebuffer of the render size (with that many samples), resolved and
// scaled onto the window's back buffer afterwards. At the window's own size without samples
// the view draws straight into the back buffer and this costs nothing.
#include <epoxy/gl.h>

namespace app {

class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // The size the view is drawn at for a window of width × height and a render scale
  // (clamped to 0.1 … 2, keeping the window's shape).
  static void renderSize(int width, int height, float scale, int& outWidth, int& outHeight);
  // Binds the framebuffer to draw a width × height frame into with `samples` (0, 2, 4, 8;
  // the driver's maximum at most); false when the window's back buffer serves as it is (no
  // samples at the window's size) or the driver refuses it.
  bool begin(int width, int height, int samples, int windowWidth, int windowHeight);
  // Puts what was drawn since begin() onto the window's back buffer, scaled to its size.
  void end();
  int samples() const { return samples_; }

 private:
  void release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;        // drawn into, multisampled or not
  GLuint resolveFbo_ = 0, resolveColour_ = 0;      // the samples resolved, before scaling
  int width_ = 0, height_ = 0, samples_ = -1;
  int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace app
