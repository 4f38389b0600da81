/*
 * Walks an object along a list of waypoints at constant speed, one step per update. onEnable picks
 * the first target, and update moves toward it, advances on arrival, and at the end either loops
 * or deactivates the object. The inverter flag means standing still. The starting state is
 * captured once so that rearmar can bring the walker back.
 */
#include "game/jobs/Caminhante.h"

#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Time.h"

namespace game {

void Caminhante::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, locais, destinoInicial, velocidade, comecarInvertido, reiniciarSequencia, localAtual, inverter);
}

// A walker in a holder that was never shown has not woken yet: it stands as the scene put it.
void Caminhante::awake() { lembrarInicio(); }

void Caminhante::lembrarInicio() {
  // Only the first call captures, so a later one cannot replace the starting pose with one from
  // mid-walk.
  if (captured_) return;
  captured_ = true;
  startPosition_ = transform().localPosition();
  startRotation_ = transform().localRotation();
  startEnabled_ = enabled();
  startActive_ = gameObject().activeSelf();
}

void Caminhante::onEnable() {
  const int n = static_cast<int>(locais.size());
  // An index outside the list falls back to the first waypoint.
  localAtual = destinoInicial >= 0 && destinoInicial < n ? destinoInicial : 0;
  inverter = comecarInvertido;
  // With nowhere to go it stands where it is rather than read past its list.
  if (n == 0) {
    log().warning(gameObject().path() + ": " + classInfo().name + " has no waypoints; it stands still");
    inverter = true;
  }
}

void Caminhante::update() {
  if (inverter) return;
  const int last = static_cast<int>(locais.size()) - 1;
  // Needed besides the flag: rearmar can clear inverter while the list is empty.
  if (last < 0 || localAtual < 0 || localAtual > last) return;
  vg::GameObject* target = locais[static_cast<std::size_t>(localAtual)].get();
  if (!target) {
    log().warning(gameObject().path() + ": waypoint " + std::to_string(localAtual) + " is gone; it stands still");
    inverter = true;
    return;
  }
  const vg::Vec3 here = transform().position();
  if ((target->transform().position() - here).length() < kReached) {
    if (localAtual < last) {
      ++localAtual;
      // Passes the index of the next target, not the one reached: arriving at waypoint 0 calls
      // chegouEm(1). Looping or finishing makes no call.
      chegouEm(localAtual);
      if (!gameObject().activeInHierarchy() || !enabled()) return;  // the event put it away
      target = locais[static_cast<std::size_t>(localAtual)].get();
      if (!target) return;
    } else if (reiniciarSequencia) {
      localAtual = 0;
      target = locais[0].get();
      if (!target) return;
    } else {
      gameObject().setActive(false);
      return;
    }
  }
  const vg::Vec3 to = target->transform().position() - transform().position();
  const float distance = to.length();
  const float step = velocidade * time().deltaTime;
  // Snaps to the target when the step would overshoot: at speed 2 and 0.02 s the step is 0.04, so
  // a target 0.03 away is reached exactly.
  if (distance <= step || distance <= 0) {
    transform().setPosition(target->transform().position());
  } else {
    transform().setPosition(transform().position() + to * (step / distance));
  }
}

void Caminhante::virar(float degrees) {
  transform().setLocalRotation(transform().localRotation() * vg::Quat::axisAngle({0, 1, 0}, degrees));
}

void Caminhante::rearmar() {
  // Captures now if the walker never woke, before the lines below write the pose back.
  lembrarInicio();
  transform().setLocalPosition(startPosition_);
  transform().setLocalRotation(startRotation_);
  localAtual = 0;
  inverter = comecarInvertido;
  setEnabled(startEnabled_);
  gameObject().setActive(startActive_);  // a walker that reached its end put itself away
}

}  // namespace game
