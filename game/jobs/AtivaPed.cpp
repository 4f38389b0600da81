/*
 * Matches the tag of an entering collider against kPessoas, whose entries also name the figure
 * fields, so one index ties tag, field and figure together.
 */
#include "game/jobs/AtivaPed.h"

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"

namespace game {

void AtivaPed::fields(vg::FieldVisitor& v) {
  v.field("ToDentro", ToDentro);
  for (std::size_t i = 0; i < Personagens.size(); ++i) v.field(kPessoas[i], Personagens[i], vg::Optional);
}

void AtivaPed::onTriggerEnter(vg::Collider& other) {
  for (std::size_t i = 0; i < Personagens.size(); ++i) {
    if (!other.gameObject().compareTag(kPessoas[i])) continue;
    ToDentro = true;
    // A stop without this figure still has ToDentro set.
    if (Personagens[i]) Personagens[i]->setActive(true);
  }
}

}  // namespace game
