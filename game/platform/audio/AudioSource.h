#pragma once
// A sound source. The front end plays the clip (the game's sounds are made by code at
// start) from the source's position, at its volume and pitch; headless, the source only
// keeps whether it plays and how often it was started, which is all the game and the
// scripts read back. A spatial blend of 0 is heard the same everywhere (the radio), 1 from
// where the source is.
#include <string>

#include "game/platform/Component.h"

namespace vg {

class AudioSource : public Component {
  VG_COMPONENT(AudioSource)
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;
  float pitch = 1;         // 1 as recorded; 2 an octave up
  float spatialBlend = 1;  // 0: heard the same everywhere, 1: from its position

  void fields(FieldVisitor& v) override { VG_FIELDS(v, clip, loop, playOnAwake, volume, pitch, spatialBlend); }
  static void operations(Operations<AudioSource>& ops) {
    ops("Play", &AudioSource::play);
    ops("Pause", &AudioSource::pause);
    ops("Stop", &AudioSource::stop);
  }
  // As the player hears it: a play-on-awake sound starts again each time its object is
  // shown again (the day birds after a night), not only the first time.
  void onEnable() override {
    if (playOnAwake) play();
  }
  void onDisable() override { playing_ = false; }

  void play() {
    playing_ = true;
    ++timesPlayed_;
  }
  void pause() { playing_ = false; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int timesPlayed() const { return timesPlayed_; }

 private:
  bool playing_ = false;
  int timesPlayed_ = 0;
};

}  // namespace vg
