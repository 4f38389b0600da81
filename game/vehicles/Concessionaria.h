#pragma once
// The dealership: shows one of six display cars at a time and moves its camera to that
// car's viewpoint. Nothing is sold here.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/vehicles/BrowseCursorCheck.h"

namespace game {

class Concessionaria : public vg::Component {
  VG_COMPONENT(Concessionaria)
 public:
  static constexpr int kDisplayCars = 6;
  static inline int CarrosIndex = 0;  // the display car shown; kept for the whole run

  std::vector<vg::ObjectRef> Veiculos;   // display cars 0…5
  std::vector<vg::Vec3> PosicoesCamera;  // camera viewpoint (local position) per car ("PosiçõesCamera")
  float QuantiaCarros = 0;               // the highest display index
  vg::ObjectRef BotaoAnteriorCarro;      // carries a button
  vg::ObjectRef BotaoProximoCarro;       // carries a button
  vg::ObjectRef CameraVehicle;

  void fields(vg::FieldVisitor& v) override {
    v.field("Veiculos", Veiculos);
    v.field("PosiçõesCamera", PosicoesCamera);
    VG_FIELDS(v, QuantiaCarros, BotaoAnteriorCarro, BotaoProximoCarro, CameraVehicle);
  }
  static void operations(vg::Operations<Concessionaria>& ops) {
    ops("Proximo", &Concessionaria::Proximo);
    ops("Anterior", &Concessionaria::Anterior);
  }
  void start() override;
  void update() override;

  void Proximo() { CarrosIndex += 1; }
  void Anterior() { CarrosIndex -= 1; }

  static void resetStatics() { CarrosIndex = 0; }

 private:
  BrowseCursorCheck cursorCheck_;
};

}  // namespace game
