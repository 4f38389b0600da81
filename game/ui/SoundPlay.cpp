/*
 * Plays CombustivelPlay when a collider whose object is tagged Player enters the trigger; other
 * colliders and an empty reference do nothing.
 */
#include "game/ui/SoundPlay.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/Reflection.h"

namespace game {

void SoundPlay::fields(vg::FieldVisitor& v) { VG_FIELDS(v, CombustivelPlay); }

void SoundPlay::onTriggerEnter(vg::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (vg::AudioSource* s = CombustivelPlay.get()) s->play();
}

}  // namespace game
