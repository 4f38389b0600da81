/*
 * Repeats a collection request on a timer; the registered operation can also ask for one directly.
 */
#include "game/ui/GarbageCollect.h"

#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace game {

void GarbageCollect::start() {
  invokeRepeating([this] { RodaLimpeza(); }, kPeriod, kPeriod);
}

void GarbageCollect::RodaLimpeza() { services().app.collectGarbage(); }

}  // namespace game
