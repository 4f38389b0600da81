/*
 * Decides every frame which vehicle buttons show, from the vehicle driven now and the state of its
 * trailer hitch. Only Reboque may be empty; the other references are used unchecked.
 */
#include "game/vehicles/BotoesDoVeiculo.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"

namespace game {

namespace {

// Calls setActive only on a change, as update asks every frame.
void showIf(vg::GameObject& button, bool shown) {
  if (button.activeSelf() != shown) button.setActive(shown);
}

// True also when part is the vehicle itself, since the climb starts there.
bool carries(const vg::GameObject& vehicle, const vg::GameObject& part) {
  for (const vg::GameObject* o = &part; o; o = o->parent())
    if (o == &vehicle) return true;
  return false;
}

}  // namespace

void BotoesDoVeiculo::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Cameras, Camera, StartStop, Engate);
  v.field("Reboque", Reboque, vg::Optional);
}

// A hitched trailer counts even when its object is inactive; an unhitched one must be active in
// the scene.
bool BotoesDoVeiculo::trailerToWork() const {
  if (!Reboque) return false;
  const vg::GameObject* trailer = Reboque->trailer.get();
  return Reboque->hitched() || (trailer && trailer->activeInHierarchy());
}

void BotoesDoVeiculo::update() {
  const vg::VehicleController* car = driven_.of(*Cameras);
  showIf(*Camera, car);
  showIf(*StartStop, car);
  showIf(Engate->gameObject(),
         car && Engate->enabled() && Reboque && carries(car->gameObject(), Reboque->gameObject()) && trailerToWork());
}

}  // namespace game
