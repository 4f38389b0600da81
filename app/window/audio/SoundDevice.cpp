/*
 * Reconciles a scene's audio sources with OpenAL once per call of update(). SoundDevice::open()
 * makes the device, context and, where EFX is present, one shared filter, effect and slot. Each
 * update() moves the listener, picks the camera's filters and the driven car, then matches one
 * OpenAL source to each audible scene source and one to the engine. Impl keeps these voices
 * between calls, marks those still wanted, and lets update() delete the rest at the end. Clips are
 * synthesized on first use and their buffers kept until destruction.
 */
#include "app/window/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/window/audio/SoundSynth.h"
#include "game/platform/audio/AudioDistortionFilter.h"
#include "game/platform/audio/AudioLowPassFilter.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Camera.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

namespace {

// The filters and effects of EFX, reached through the device (they are an extension).
struct Efx {
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
  LPALGENEFFECTS genEffects = nullptr;
  LPALDELETEEFFECTS deleteEffects = nullptr;
  LPALEFFECTI effecti = nullptr;
  LPALEFFECTF effectf = nullptr;
  LPALGENAUXILIARYEFFECTSLOTS genSlots = nullptr;
  LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots = nullptr;
  LPALAUXILIARYEFFECTSLOTI sloti = nullptr;
  // False until open() has filled in the pointers. While it is false, open() makes no EFX objects,
  // applyFilters() returns at once and the destructor skips their deletion.
  bool ok() const { return genFilters && filteri && filterf && genEffects && effecti && effectf && genSlots && sloti; }
};

// A name the library does not know gives a null pointer, which is what Efx::ok() tests for.
template <class F>
F proc(const char* name) {
  return reinterpret_cast<F>(alGetProcAddress(name));
}

// The world's x runs to the right of its forward +z, OpenAL's to the left: mirror x.
void toAl(vg::Vec3 v, ALfloat out[3]) {
  out[0] = -v.x;
  out[1] = v.y;
  out[2] = v.z;
}

constexpr float kHighCut = 22000;  // Hz: above every cut-off that muffles anything

bool live(const vg::GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

}  // namespace

struct SoundDevice::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  vg::Log* log = nullptr;
  Efx efx;
  ALuint filter = 0, effect = 0, slot = 0;
  std::unordered_map<std::string, ALuint> buffers;  // 0: the game has no such sound
  // timesPlayed is the scene source's play count as of the last start made here, so a differing
  // count reveals a new play. seen is the mark update() clears at its start and sweeps by at its
  // end.
  struct Voice {
    ALuint source = 0;
    int timesPlayed = 0;
    bool seen = false;
  };
  std::unordered_map<const void*, Voice> voices;  // by audio source, or the engine's car

  // The order matters: OpenAL refuses to delete a buffer or an effect slot that a source still
  // uses, so the sources go first. The context must stop being current before it is destroyed, and
  // be destroyed before its device closes. After a failed open() the maps are empty and only the
  // device and context steps have work.
  ~Impl() {
    for (auto& [key, v] : voices) alDeleteSources(1, &v.source);
    for (auto& [name, b] : buffers)
      if (b) alDeleteBuffers(1, &b);
    if (efx.ok()) {
      efx.deleteSlots(1, &slot);
      efx.deleteEffects(1, &effect);
      efx.deleteFilters(1, &filter);
    }
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // A name without samples is cached as buffer 0 too, so its warning is logged once and not on
  // every play.
  ALuint buffer(const std::string& clip) {
    if (auto it = buffers.find(clip); it != buffers.end()) return it->second;
    const std::vector<std::int16_t> samples = synthesizeClip(clip);
    ALuint b = 0;
    if (samples.empty()) {
      log->warning("no sound named \"" + clip + "\": its sources stay silent");
    } else {
      alGenBuffers(1, &b);
      alBufferData(b, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                   kSoundRate);
    }
    buffers.emplace(clip, b);
    return b;
  }

  // Finds or creates the OpenAL source for a key and marks it as wanted this frame. The key is
  // only compared, never dereferenced.
  Voice& voice(const void* key) {
    Voice& v = voices[key];
    if (!v.source) alGenSources(1, &v.source);
    v.seen = true;
    return v;
  }

  // One filter object serves every source: set it, then copy it onto the source.
  void applyFilters(ALuint source, const vg::AudioLowPassFilter* lowPass, const vg::AudioDistortionFilter* distortion) {
    if (!efx.ok()) return;
    const float cutoff = lowPass ? lowPass->cutoffFrequency : kHighCut;
    efx.filterf(filter, AL_LOWPASS_GAIN, 1.0f);
    // The cut-off in Hz becomes a gain for the high frequencies: 5000 gives 0.5, 10000 and above
    // give 1 (no muffling), and anything below 100 stays at 0.01.
    efx.filterf(filter, AL_LOWPASS_GAINHF, vg::clamp(cutoff / 10000.0f, 0.01f, 1.0f));
    // Attaching copies the filter's settings, so the next source can change the shared filter
    // without altering this one. Without a low-pass, the null filter removes what an earlier frame
    // attached.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(lowPass ? filter : AL_FILTER_NULL));
    if (distortion) {
      efx.effectf(effect, AL_DISTORTION_EDGE, vg::clamp(distortion->distortionLevel, 0, 1));
      // The slot takes a copy of the effect's settings, so a new edge value is heard only once the
      // effect is loaded into the slot again.
      efx.sloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    }
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(distortion ? slot : AL_EFFECTSLOT_NULL), 0,
               AL_FILTER_NULL);
  }
};

std::unique_ptr<SoundDevice> SoundDevice::open(vg::Log& log) {
  auto impl = std::make_unique<Impl>();
  impl->log = &log;
  impl->device = alcOpenDevice(nullptr);
  if (impl->device) impl->context = alcCreateContext(impl->device, nullptr);
  // On failure, impl's destructor releases whatever was opened. On success the context must be
  // current from here on, because the generating calls below and all of update() act on the
  // current context.
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    log.warning("no sound device: the game is silent");
    return nullptr;
  }
  if (alcIsExtensionPresent(impl->device, "ALC_EXT_EFX")) {
    Efx& e = impl->efx;
    e.genFilters = proc<LPALGENFILTERS>("alGenFilters");
    e.deleteFilters = proc<LPALDELETEFILTERS>("alDeleteFilters");
    e.filteri = proc<LPALFILTERI>("alFilteri");
    e.filterf = proc<LPALFILTERF>("alFilterf");
    e.genEffects = proc<LPALGENEFFECTS>("alGenEffects");
    e.deleteEffects = proc<LPALDELETEEFFECTS>("alDeleteEffects");
    e.effecti = proc<LPALEFFECTI>("alEffecti");
    e.effectf = proc<LPALEFFECTF>("alEffectf");
    e.genSlots = proc<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
    e.deleteSlots = proc<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots");
    e.sloti = proc<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti");
  }
  if (impl->efx.ok()) {
    impl->efx.genFilters(1, &impl->filter);
    impl->efx.filteri(impl->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    impl->efx.genEffects(1, &impl->effect);
    impl->efx.effecti(impl->effect, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
    impl->efx.genSlots(1, &impl->slot);
  } else {
    log.warning("the sound device has no filters (EFX): sounds play unfiltered");
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(impl)));
}

SoundDevice::SoundDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here and not in the header because unique_ptr needs the complete Impl to delete it.
SoundDevice::~SoundDevice() = default;

void SoundDevice::update(const vg::World& world, const ViewPose& listener) {
  Impl& d = *impl_;
  ALfloat at[3], orientation[6];
  toAl(listener.eye, at);
  alListenerfv(AL_POSITION, at);
  toAl(listener.forward, orientation);
  toAl(listener.up, orientation + 3);
  alListenerfv(AL_ORIENTATION, orientation);

  // The filters the listener hears everything through: those on the live camera's object.
  const vg::AudioLowPassFilter* listenerLowPass = nullptr;
  const vg::AudioDistortionFilter* listenerDistortion = nullptr;
  const vg::VehicleController* driven = nullptr;
  // A pass of its own, since the camera may come after the sources in the object list and they
  // need its filters. With several matching cameras, the last one's filters win, but the first
  // driven vehicle found is kept. Map cameras do not count unless a live driving camera sits on
  // the same object.
  for (const auto& o : world.objects()) {
    if (!live(*o)) continue;
    const auto* driving = o->getComponent<vg::VehicleCamera>();
    const auto* camera = o->getComponent<vg::Camera>();
    if ((driving && driving->enabled()) || (camera && camera->enabled() && !camera->isMap())) {
      if (const auto* f = o->getComponent<vg::AudioLowPassFilter>(); f && f->enabled()) listenerLowPass = f;
      if (const auto* f = o->getComponent<vg::AudioDistortionFilter>(); f && f->enabled()) listenerDistortion = f;
      if (driving && driving->enabled() && driving->target.get() && !driven)
        driven = driving->target.get()->getComponent<vg::VehicleController>();
    }
  }

  for (auto& [key, v] : d.voices) v.seen = false;
  for (const auto& o : world.objects()) {
    if (!live(*o)) continue;
    for (const vg::AudioSource* s : o->getComponents<vg::AudioSource>()) {
      if (!s->enabled() || s->clip.empty()) continue;
      Impl::Voice& v = d.voice(s);
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      // The count is stored only when the sound really starts. A source replayed and then paused
      // before this call therefore still starts from the beginning once it resumes. One that has
      // run out in OpenAL is not restarted until its count changes.
      if (s->timesPlayed() != v.timesPlayed && s->isPlaying()) {
        // Started again since the last frame: from the beginning.
        v.timesPlayed = s->timesPlayed();
        // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped
        // first.
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(d.buffer(s->clip)));
        alSourcePlay(v.source);
      } else if (!s->isPlaying() && state == AL_PLAYING) {
        alSourcePause(v.source);
      } else if (s->isPlaying() && state == AL_PAUSED) {
        alSourcePlay(v.source);
      }
      alSourcei(v.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
      alSourcef(v.source, AL_GAIN, vg::clamp(s->volume, 0, 4));
      alSourcef(v.source, AL_PITCH, vg::clamp(s->pitch, 0.1f, 4));
      // The blend is a switch, not a mix: from 0.5 up the sound stands at its object. Below that
      // it sits at the origin relative to the listener, so it neither pans nor fades with
      // distance.
      const bool spatial = s->spatialBlend >= 0.5f;
      alSourcei(v.source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
      ALfloat p[3] = {0, 0, 0};
      if (spatial) toAl(o->transform().position(), p);
      alSource3f(v.source, AL_POSITION, p[0], p[1], p[2]);
      // Full volume within 6 units, then falling as 6 / distance: half at 12, a quarter at 24.
      alSourcef(v.source, AL_REFERENCE_DISTANCE, 6);
      const auto* lowPass = o->getComponent<vg::AudioLowPassFilter>();
      const auto* distortion = o->getComponent<vg::AudioDistortionFilter>();
      // An enabled filter on the source's own object replaces the listener's filter of that kind;
      // the two are not combined.
      d.applyFilters(v.source, lowPass && lowPass->enabled() ? lowPass : listenerLowPass,
                     distortion && distortion->enabled() ? distortion : listenerDistortion);
    }
  }

  // The driven car's engine: a loop while it runs, its pitch rising with the speed.
  if (driven && driven->engineRunning) {
    Impl::Voice& v = d.voice(driven);
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      alSourcei(v.source, AL_BUFFER, static_cast<ALint>(d.buffer(std::string(kEngineClip))));
      alSourcei(v.source, AL_LOOPING, AL_TRUE);
      alSourcei(v.source, AL_SOURCE_RELATIVE, AL_FALSE);
      alSourcePlay(v.source);
    }
    ALfloat p[3];
    toAl(driven->transform().position(), p);
    alSourcefv(v.source, AL_POSITION, p);
    // Pitch runs from 0.7 at rest through 1.7 at speed 60 to about 3.37 at 160, where it levels
    // off. Gain goes from 0.35 with no throttle to 0.6 at full.
    alSourcef(v.source, AL_PITCH, 0.7f + std::min(driven->speed(), 160.0f) / 60.0f);
    alSourcef(v.source, AL_GAIN, 0.35f + driven->throttleInput * 0.25f);
    d.applyFilters(v.source, listenerLowPass, listenerDistortion);
  }

  // Sources that are gone (or hidden) fall silent.
  for (auto it = d.voices.begin(); it != d.voices.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    it = d.voices.erase(it);
  }
}

// Asks OpenAL for each voice's state, so paused and finished voices are not counted, nor are those
// of clips without samples.
int SoundDevice::playingVoices() const {
  int n = 0;
  for (const auto& [key, v] : impl_->voices) {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++n;
  }
  return n;
}

}  // namespace app
