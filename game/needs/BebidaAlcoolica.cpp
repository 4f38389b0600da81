/*
 * Counts drinks and runs a timed drunk spell. Each press stores the new count; update shows it
 * every frame and starts the sequence once it passes the limit, and drunk_ holds off another until
 * the sequence has reset the count.
 */
#include "game/needs/BebidaAlcoolica.h"

#include <string>

#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void BebidaAlcoolica::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Cerveja, Anim1, Anim2, Cam1, Cam2, QtdAlcool, BebeuQtd, PodeAtivar);
}

void BebidaAlcoolica::operations(vg::Operations<BebidaAlcoolica>& ops) {
  ops("AumentaBebida", &BebidaAlcoolica::AumentaBebida);
  ops("Alcool", &BebidaAlcoolica::Alcool);
}

void BebidaAlcoolica::start() {
  PodeAtivar = false;
  vg::bindClick(Cerveja, *this, &BebidaAlcoolica::AumentaBebida);
  // A stored count of 4 starts a full new spell after loading, since the count is cleared only
  // when a spell ends.
  BebeuQtd = store().getInt(kKey, 0);
}

void BebidaAlcoolica::AumentaBebida() {
  ++BebeuQtd;
  store().setInt(kKey, BebeuQtd);
}

void BebidaAlcoolica::update() {
  QtdAlcool->text = std::to_string(BebeuQtd);
  // One spell per bout of drinking: a second one would end a later spell early.
  if (BebeuQtd > kSoberUpTo && !drunk_) startSequence(Alcool());
}

vg::Sequence BebidaAlcoolica::Alcool() {
  // Set before the wait, so that updates during the spell see it.
  drunk_ = true;
  effects(true);
  co_await vg::Wait(kDrunkSeconds);
  effects(false);
  // Sober again, also after a restart.
  BebeuQtd = 0;
  // Drinks taken during the spell are wiped too: 4 at its start and 6 at its end still become 0.
  store().setInt(kKey, BebeuQtd);
  drunk_ = false;
}

void BebidaAlcoolica::effects(bool on) {
  Anim1->setEnabled(on);
  Anim2->setEnabled(on);
  Cam1->setEnabled(on);
  Cam2->setEnabled(on);
}

}  // namespace game
