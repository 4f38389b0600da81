#pragma once
// The window's sound: OpenAL Soft plays every audio source of the scene as the source says
// (started, paused, stopped, looping, volume, pitch, from where it stands), the listener on
// the view's eye, the low-pass and distortion filters on a source's object or on the
// listener's camera, and the driven car's engine note at a pitch that follows its speed.
// Without a sound device the game is silent and the log says so once; the audio sources
// report what they play either way.
#include <memory>

#include "app/window/view3d/ViewCamera.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"

namespace app {

class SoundDevice {
 public:
  // None, with one warning line, when no device opens.
  static std::unique_ptr<SoundDevice> open(vg::Log& log);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Brings the device in line with the sources as they are now.
  void update(const vg::World& world, const ViewPose& listener);
  // Voices playing now (for tests and the bench).
  int playingVoices() const;

 private:
  struct Impl;
  explicit SoundDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
