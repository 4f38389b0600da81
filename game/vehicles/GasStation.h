#pragma once
// A fuel station: a car that drives in sees the refuelling canvas; while refuelling is on,
// every frame puts 0.2 litres in the tank for 2 reais, short of a full tank, and saves the
// level through the car. The canvas's readout tells the litres put in and what they cost
// since the car drove in.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"
#include "game/vehicles/Vehicle_Functions.h"

namespace game {

class GasStation : public vg::Component {
  VG_COMPONENT(GasStation)
 public:
  int precoPor10L = 2;
  vg::ObjectRef CanvasCombustivel;
  bool Abastecendo = false;
  vg::Ref<Vehicle_Functions> atual;
  vg::Ref<vg::Text> Leitura;  // the readout of litres and cost; none: not shown

  static constexpr float kLitresPerFrame = 0.2f;
  static constexpr float kPricePerFrame = 2;

  void fields(vg::FieldVisitor& v) override {
    VG_FIELDS(v, precoPor10L, CanvasCombustivel, Abastecendo);
    v.field("atual", atual, vg::Optional);
    v.field("Leitura", Leitura, vg::Optional);
  }
  static void operations(vg::Operations<GasStation>& ops) { ops("Abastecer", &GasStation::Abastecer); }
  void update() override;
  void onTriggerEnter(vg::Collider& other) override;
  void onTriggerExit(vg::Collider& other) override;

  void Abastecer(bool valor);

  // "2,0 L - R$ 20": what the readout shows after `litres` for `cost` reais.
  static std::string readout(float litres, float cost);

 private:
  void showReadout();
  float litres_ = 0, cost_ = 0;  // since the car drove in
};

}  // namespace game
