/*
 * Steps atual through the cameras and lets show switch the objects to match. shownFor_ remembers
 * the vehicle of the current round; update compares it with the one driven now to notice a change,
 * and show uses it to pick the cab. It must therefore be set before show is called.
 */
#include "game/ui/TrocaCamera.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/ui/BindClick.h"
#include "game/ui/CamConfig.h"
#include "game/ui/CamConfig2.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

void TrocaCamera::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Cameras, Cabines);
  v.field("Veiculo", Veiculo, vg::Optional);
  v.field("Botao", Botao, vg::Optional);
  VG_FIELDS(v, atual);
}

void TrocaCamera::operations(vg::Operations<TrocaCamera>& ops) { ops("Proxima", &TrocaCamera::Proxima); }

void TrocaCamera::start() {
  vg::bindClick(Botao, *this, &TrocaCamera::Proxima);
  shownFor_ = vehicle();
  show();
}

vg::GameObject* TrocaCamera::vehicle() {
  if (!Veiculo) return nullptr;
  vg::VehicleController* car = driven_.of(*Veiculo);
  return car ? &car->gameObject() : nullptr;
}

// Climbs from each cab camera through its parents until it meets car, so the camera may sit at any
// depth inside the vehicle. The first match wins.
vg::GameObject* TrocaCamera::cabOf(const vg::GameObject* car) const {
  if (!car) return nullptr;
  for (const vg::ObjectRef& cab : Cabines)
    for (vg::GameObject* o = cab.get(); o; o = o->parent())
      if (o == car) return cab.get();
  return nullptr;
}

void TrocaCamera::show() {
  // The cab has the number just past the last camera, so at that value the loop below switches off
  // all of Cameras.
  const vg::GameObject* cab = atual == static_cast<int>(Cameras.size()) ? cabOf(shownFor_.get()) : nullptr;
  for (std::size_t i = 0; i < Cameras.size(); ++i)
    if (vg::GameObject* c = Cameras[i].get()) c->setActive(static_cast<int>(i) == atual);
  for (const vg::ObjectRef& c : Cabines)
    if (c && c->activeSelf() != (c.get() == cab)) c->setActive(c.get() == cab);
}

void TrocaCamera::update() {
  // Out of the vehicle, or into another: the driving camera, which follows the player.
  if (Veiculo && atual != kDriving && vehicle() != shownFor_.get()) {
    atual = kDriving;
    show();
  }
  if (input().keyDown(vg::Key::C)) Proxima();
}

void TrocaCamera::Proxima() {
  vg::GameObject* car = vehicle();
  if (Veiculo && !car) return;
  if (atual == kDriving && car) {
    // A new round: the outside cameras turn to the vehicle driven now.
    for (const vg::ObjectRef& c : Cameras) {
      if (!c) continue;
      if (auto* orbit = c->getComponent<CamConfig>()) orbit->follow(*car);
      if (auto* follow = c->getComponent<CamConfig2>()) follow->follow(*car);
    }
  }
  shownFor_ = car;
  // With two cameras and a cab, last is 2 and atual goes -1, 0, 1, 2, -1. Without a cab, last is 1
  // and the round skips 2. With neither, last is -1 and the driving camera stays.
  const int last = cabOf(car) ? static_cast<int>(Cameras.size()) : static_cast<int>(Cameras.size()) - 1;
  atual = atual + 1 > last ? kDriving : atual + 1;
  show();
}

}  // namespace game
