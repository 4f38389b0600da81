/*
 * A collider with the right tag starts the chain: Radair stores a speed in Vel, Multa compares it
 * with Limite and charges the fine, and Spd runs the notice and siren. Vel carries the result
 * between the steps, so Radair has to come before Multa.
 */
#include "game/vehicles/Radar2.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Physics.h"
#include "game/platform/World.h"
#include "game/state/DataGame.h"

namespace game {

void Radar2::fields(vg::FieldVisitor& v) {
  v.field("Controlador", Controlador, vg::Optional);
  v.field("AvisoInfracao", AvisoInfracao);
  v.field("AvisoDelegacia", AvisoDelegacia, vg::Optional);
  v.field("IconeDelegacia1", IconeDelegacia1, vg::Optional);
  v.field("IconeDelegacia2", IconeDelegacia2, vg::Optional);
  v.field("TrigDel1", TrigDel1, vg::Optional);
  v.field("TrigDel2", TrigDel2, vg::Optional);
  v.field("Sirene", Sirene);
  v.field("Bus", Bus, vg::Optional);
  VG_FIELDS(v, Tag, Limite, Vel);
}

void Radar2::start() {
  // The camera measures the first car in the scene: the player's own.
  Bus = vg::Ref<vg::VehicleController>(world().findObjectOfType<vg::VehicleController>());
  if (!Bus) log().warning("speed camera " + gameObject().path() + " finds no vehicle to measure");
}

void Radar2::Radair() {
  if (vg::VehicleController* car = Bus.get()) Vel = car->speed();
}

void Radar2::Multa() {
  // The limit itself is still allowed: with Limite at 60, a speed of 60 costs nothing and 60.5 is
  // fined.
  if (!(Vel > Limite)) return;
  DataGame::Result -= kFine;
  log().info("Multado");
  startSequence(Spd());
}

void Radar2::onTriggerEnter(vg::Collider& other) {
  if (other.gameObject().tag() != Tag) return;
  // Radair leaves Vel untouched when there is no vehicle, so going on would judge an old reading.
  if (!Bus) return;
  Radair();
  Multa();
}

vg::Sequence Radar2::Spd() {
  AvisoInfracao->setActive(true);
  Sirene->play();
  // The sequence suspends here; the notice and siren stay on until it resumes.
  co_await vg::Wait(kNoticeSeconds);
  AvisoInfracao->setActive(false);
  Sirene->pause();
}

}  // namespace game
