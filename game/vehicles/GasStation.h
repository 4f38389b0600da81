#pragma once
// A fuel station: a car that drives in sees the refuelling canvas; while refuelling is on,
// every frame puts 0.2 litres in the tank for 2 reais, short of a full tank, and saves the
// level through the car.
#include "game/platform/Component.h"
#include "game/vehicles/Vehicle_Functions.h"

namespace game {

class GasStation : public vg::Component {
  VG_COMPONENT(GasStation)
 public:
  int precoPor10L = 2;
  vg::ObjectRef CanvasCombustivel;
  bool Abastecendo = false;
  vg::Ref<Vehicle_Functions> atual;

  static constexpr float kLitresPerFrame = 0.2f;
  static constexpr float kPricePerFrame = 2;

  void fields(vg::FieldVisitor& v) override {
    VG_FIELDS(v, precoPor10L, CanvasCombustivel, Abastecendo);
    v.field("atual", atual, vg::Optional);
  }
  static void operations(vg::Operations<GasStation>& ops) { ops("Abastecer", &GasStation::Abastecer); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;

  void Abastecer(bool valor);
};

}  // namespace game
