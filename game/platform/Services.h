#pragma once
// The engine services a component reaches through its world: time, input, log, the store,
// culture, random numbers, reachability, the advert service, the application, the gallery, the textures
// made at run time and the screen's 2D physics.
#include "game/platform/Application.h"
#include "game/platform/Culture.h"
#include "game/platform/Input.h"
#include "game/platform/Log.h"
#include "game/platform/Network.h"
#include "game/platform/Random.h"
#include "game/platform/Store.h"
#include "game/platform/Time.h"
#include "game/platform/ads/AdService.h"
#include "game/platform/gallery/GalleryPicker.h"
#include "game/platform/gallery/RuntimeTextures.h"
#include "game/platform/physics2d/Physics2D.h"
#include "game/platform/notify/LocalNotifications.h"
#include "game/platform/render/GraphicsSettings.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Toasts.h"

namespace vg {

struct Services {
  Services(KeyValueStore& s, Log& l) : store(&s), log(&l) {}
  Time time;
  Input input;
  KeyValueStore* store;
  Log* log;  // outlives the services: one log for a whole run
  Network network;
  AdService ads{network};  // after the reachability it reads
  Culture culture;
  Random random;
  Application app;
  RenderSettings render;
  GraphicsSettings graphics;
  LocalNotifications notifications;  // the device's: kept across a restart, on a clock that keeps running
  Toasts toasts;
  GalleryPicker gallery;
  RuntimeTextures textures;
  Physics2D physics2d;
};

}  // namespace vg
