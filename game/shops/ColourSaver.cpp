/*
 * Keeps a colour in the store as four floats under one key prefix, and refuses a prefix that
 * another saver already uses.
 */
#include "game/shops/ColourSaver.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"

namespace game {
namespace {
constexpr const char* kParts[] = {"_r", "_g", "_b", "_a"};
}

void ColourSaver::awake() {
  // Only destroyed objects are passed over, so a saver on an inactive object, or a second one on
  // this same object, also counts as a clash.
  for (const auto& o : world().objects()) {
    if (o->destroyed()) continue;
    for (ColourSaver* other : o->getComponents<ColourSaver>()) {
      if (other == this || other->chavePrefs != chavePrefs) continue;
      refused_ = true;
      log().error(std::string(classInfo().name) + " on \"" + gameObject().path() + "\": the key prefix \"" +
                  chavePrefs + "\" is also used by " + other->classInfo().name + " on \"" +
                  other->gameObject().path() + "\"; this colour is neither restored nor stored");
      return;
    }
  }
}

// The pointers lead into the by-value copy, so each channel falls back on its own and the caller's
// colour stays untouched.
vg::Color ColourSaver::read(vg::Color fallback) const {
  float* parts[] = {&fallback.r, &fallback.g, &fallback.b, &fallback.a};
  for (int i = 0; i < 4; ++i) *parts[i] = store().getFloat(chavePrefs + kParts[i], *parts[i]);
  return fallback;
}

void ColourSaver::write(vg::Color c) {
  const float parts[] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) store().setFloat(chavePrefs + kParts[i], parts[i]);
  store().save();
  log().info("Cor salva em " + chavePrefs);
}

}  // namespace game
