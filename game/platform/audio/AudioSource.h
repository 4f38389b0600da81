#pragma once
// A sound source. The front end plays the clip; headless, the source only keeps whether it
// plays and how often it was started, which is all the game reads back.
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

  void fields(FieldVisitor& v) override { VG_FIELDS(v, clip, loop, playOnAwake, volume); }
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
