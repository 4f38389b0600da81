#pragma once
// A scripted walker of the bus lines (a passenger boarding or alighting): it follows its
// waypoints in index order at a fixed speed, never overshooting one, and fires its own
// events at fixed waypoint numbers (the door, the turnstile, the seat). At its last waypoint
// it loops back to the first or deactivates its own object. Passageiro and DesceBus are
// walkers with their own events and references.
#include <vector>

#include "game/jobs/ParteDaLinha.h"
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"

namespace game {

class Caminhante : public vg::Component, public ParteDaLinha {
 public:
  static constexpr const char* kClassName = "Caminhante";
  std::vector<vg::ObjectRef> locais;
  int destinoInicial = 0;
  float velocidade = 1;
  bool comecarInvertido = false;
  bool reiniciarSequencia = false;
  int localAtual = 0;
  bool inverter = false;  // stopped

  void fields(vg::FieldVisitor& v) override;
  void awake() override;
  void onEnable() override;
  void update() override;
  // Back where the scene put it, shown and enabled as the scene had it.
  void rearmar() override;

  static constexpr float kReached = 0.1f;

 protected:
  // The event of the waypoint index just advanced to.
  virtual void chegouEm(int index) = 0;
  // Turns the walker about its own vertical axis.
  void virar(float degrees);

 private:
  void lembrarInicio();
  bool captured_ = false;
  vg::Vec3 startPosition_{};
  vg::Quat startRotation_{};
  bool startEnabled_ = true;
  bool startActive_ = true;
};

}  // namespace game
