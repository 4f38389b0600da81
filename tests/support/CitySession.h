#pragma once
// The options of a session in the default city, as the game starts it from the source tree.
#include "app/session/Session.h"

inline app::SessionOptions cityOptions() {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.startScene = "Cidade";
  return options;
}
