/*
 * Enabling schedules one delayed LoadGPS, which reads the origin and destination when it fires,
 * not when it is scheduled.
 */
#include "game/navigation/ExemploGPS.h"


namespace game {

void ExemploGPS::operations(vg::Operations<ExemploGPS>& ops) { ops("LoadGPS", &ExemploGPS::LoadGPS); }

void ExemploGPS::onEnable() {
  invoke([this] { LoadGPS(); }, kDelay);
}

void ExemploGPS::LoadGPS() {
  if (gps) gps->LigarGPS(origem.get(), destino.get());
}

}  // namespace game
