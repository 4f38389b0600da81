/*
 * Draws a frame into an off-screen framebuffer of its own size and sample count, then copies its
 * colour onto the window's framebuffer. begin() compares the request with what was built last,
 * rebuilds only on a difference and binds the result; end() resolves the samples, if there are
 * any, and stretches the colour to the window size begin() was given. Call end() only after a
 * begin() that returned true. All but renderSize() need the OpenGL context current, the destructor
 * included when a framebuffer was built.
 */
#include "app/window/view3d/ScaledTarget.h"

#include <algorithm>
#include <cmath>

namespace app {

ScaledTarget::~ScaledTarget() { release(); }

void ScaledTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (resolveColour_) glDeleteRenderbuffers(1, &resolveColour_);
  fbo_ = resolveFbo_ = colour_ = depth_ = resolveColour_ = 0;
  // Matches no request, as begin() clamps its samples to 0 or more, so the next begin() builds
  // again even at the same size.
  samples_ = -1;
}

void ScaledTarget::renderSize(int width, int height, float scale, int& outWidth, int& outHeight) {
  // An infinite or NaN scale counts as 1: a NaN would pass through std::clamp and cannot be
  // rounded. 1920 × 1080 at 0.75 gives 1440 × 810, and a window 0 pixels wide still gives 1.
  scale = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.1f, 2.0f);
  outWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  outHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
}

bool ScaledTarget::begin(int width, int height, int samples, int windowWidth, int windowHeight) {
  if (samples <= 1 && width == windowWidth && height == windowHeight) return false;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Clamped before the comparison below: 8 samples on a driver that allows 4 are stored as 4 and
  // match again next frame, instead of rebuilding every time. One sample counts as 0, plain
  // storage.
  samples = std::clamp(samples <= 1 ? 0 : samples, 0, static_cast<int>(most));
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  if (width != width_ || height != height_ || samples != samples_) {
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (samples > 0 && complete) {
      // A multisampled frame is resolved at its own size, then scaled: one blit cannot do both.
      glGenFramebuffers(1, &resolveFbo_);
      glGenRenderbuffers(1, &resolveColour_);
      glBindRenderbuffer(GL_RENDERBUFFER, resolveColour_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
      complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      release();
      width_ = width;
      height_ = height;
      samples_ = samples;  // not tried again every frame
      return false;
    }
  }
  // Still 0 when this same size and sample count was refused on an earlier frame; the caller then
  // draws into the back buffer.
  if (!fbo_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void ScaledTarget::end() {
  GLuint from = fbo_;
  if (resolveFbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    from = resolveFbo_;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Equal sizes are copied pixel for pixel, others smoothed. Depth and stencil stay behind.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    width_ == windowWidth_ && height_ == windowHeight_ ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
