/*
 * Fills a registry with the component classes of the platform layer, so that code holding only a
 * class name can find the matching description. Each add fetches the description of one type
 * through ClassInfo::of and passes it to addInfo, which checks the name and appends a pointer. The
 * registry keeps that order, and it is the order in which all() lists the classes and findStatic
 * searches them.
 */
#include "game/platform/PlatformClasses.h"

#include "game/platform/Physics.h"
#include "game/platform/audio/AudioDistortionFilter.h"
#include "game/platform/audio/AudioLowPassFilter.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/CombinedMesh.h"
#include "game/platform/render/InstancedMesh.h"
#include "game/platform/render/MeshCombiner.h"
#include "game/platform/render/Animator.h"
#include "game/platform/render/Camera.h"
#include "game/platform/render/CameraBlur.h"
#include "game/platform/render/LineRenderer.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/render/MapLabel.h"
#include "game/platform/physics2d/Rigidbody2D.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/sky/SkyClock.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/SpriteAtlas.h"
#include "game/platform/ui/HoldRepeat.h"
#include "game/platform/ui/HudCanvas.h"
#include "game/platform/ui/KeyButton.h"
#include "game/platform/ui/PausePanel.h"
#include "game/platform/ui/ScreenPanel.h"
#include "game/platform/ui/VirtualJoystick.h"
#include "game/platform/ui/WheelFace.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace vg {

// Call this once per registry: a second call throws std::logic_error at its first add, because
// Rigidbody is already there. If a later name collides, the classes added before it stay
// registered.
void registerPlatformClasses(ClassRegistry& registry) {
  // Each add compares its name with those already held, so the 44 classes here cost at most 0 + 1
  // + ... + 43 = 946 comparisons on an empty registry.
  registry.add<Rigidbody>();
  registry.add<Rigidbody2D>();
  registry.add<WheelFace>();
  registry.add<Collider>();
  registry.add<Canvas>();
  registry.add<SpriteAtlas>();
  registry.add<CombinedMesh>();
  registry.add<InstancedMesh>();
  registry.add<MeshCombiner>();
  registry.add<RectTransform>();
  registry.add<Button>();
  registry.add<Text>();
  registry.add<Image>();
  registry.add<Slider>();
  registry.add<HoldRepeat>();
  registry.add<Material>();
  registry.add<Renderer>();
  registry.add<LineRenderer>();
  registry.add<Light>();
  registry.add<ReflectionProbe>();
  registry.add<Camera>();
  registry.add<CameraBlur>();
  registry.add<MapIcon>();
  registry.add<MapLabel>();
  registry.add<Animator>();
  registry.add<AudioSource>();
  registry.add<AudioLowPassFilter>();
  registry.add<AudioDistortionFilter>();
  registry.add<TrafficManager>();
  registry.add<TrafficComponent>();
  registry.add<TrafficCar>();
  registry.add<VehicleController>();
  registry.add<VehicleCamera>();
  registry.add<DrivingControls>();
  registry.add<VirtualKeyButton>();
  registry.add<VirtualJoystick>();
  registry.add<ScreenPanel>();
  registry.add<HudCanvas>();
  registry.add<KeyButton>();
  registry.add<PausePanel>();
  registry.add<QuitGame>();
  registry.add<TrailerCoupling>();
  registry.add<Character>();
  // A new component class needs its own line in this list, under a name no other class uses.
  registry.add<SkyClock>();
}

}  // namespace vg
