/*
 * Compares the entering collider's tag with the entries of kPessoas and turns the figure at the
 * same index, if the scene has set one.
 */
#include "game/jobs/RotatePerson.h"

#include "game/platform/GameObject.h"
#include "game/platform/Math.h"
#include "game/platform/Physics.h"

namespace game {
namespace {
// Matched by index with the slots of Pessoas, so a sixth slot would need a sixth name.
constexpr const char* kNomes[] = {"Pessoa1", "Pessoa2", "Pessoa3", "Pessoa4", "Pessoa5"};
}  // namespace

void RotatePerson::fields(vg::FieldVisitor& v) {
  v.field("Rotacao", Rotacao);
  v.field("ToDentro", ToDentro);
  for (std::size_t i = 0; i < Pessoas.size(); ++i) v.field(kNomes[i], Pessoas[i], vg::Optional);
}

void RotatePerson::onTriggerEnter(vg::Collider& other) {
  for (std::size_t i = 0; i < Pessoas.size(); ++i) {
    if (!other.gameObject().compareTag(kPessoas[i])) continue;
    ToDentro = true;
    if (vg::GameObject* p = Pessoas[i].get()) {
      vg::Transform& t = p->transform();
      // Adds to the rotation the figure already has: with Rotacao at 90, two passes make 180.
      t.setLocalRotation(t.localRotation() * vg::Quat::axisAngle({0, 1, 0}, Rotacao));
    }
  }
}

}  // namespace game
