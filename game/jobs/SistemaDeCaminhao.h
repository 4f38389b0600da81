#pragma once
// The truck job: its sign-off, driver and reflections (shared with the other jobs), and the
// freights: one destination at a time from the freight menu, paid at the destination's prompt
// with the plain or the doubled fee, the truck then back at the company where the player
// takes another freight or quits.
#include <array>

#include "game/jobs/Fretes.h"
#include "game/jobs/SistemaDeEmprego.h"
#include "game/platform/Math.h"

namespace game {

class SistemaDeCaminhao : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeCaminhao)
 public:
  SistemaDeCaminhao();
  static const JobNames kNames;

  vg::ObjectRef CargaBau, CanvasDesativar;
  std::array<fretes::FreteRefs, fretes::kFretes.size()> fretes;  // under the names of fretes::kFretes
  vg::Vec3 PosTruckINICIAL{}, PosEmpresa{};
  vg::ObjectRef CanvasFreteTruck;
  vg::Ref<vg::Button> RealizarMaisEntregas;
  vg::ObjectRef CanvasEscolha;
  vg::ObjectRef IconTruck;
  vg::ObjectRef IconeFinal;
  vg::Ref<OffCanvas> TriggerFinal;
  vg::ObjectRef CanvasVoltaEmpresa;
  vg::Ref<vg::Text> ValorPago;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaDeCaminhao>& ops);
  void start() override;

  void IniciaEmpregoCaminhao();
  // Begins the freight of row `frete` of fretes::kFretes: its destination alone is on.
  void IniciaFrete(std::size_t frete);
  // Pays `amount` for a freight: every destination off, the truck back at the company.
  void TerminaFrete(float amount);
  vg::Sequence AvisoVoltarEmpresa();

  static constexpr float kNoticeSeconds = 4;
  static constexpr float kCompanyYaw = -90;
  static constexpr float kStartYaw = 90;

 protected:
  void cancelTask() override;

 private:
  template <class T>
  T& frete(std::size_t i, const rows::Role<fretes::FreteRow, fretes::FreteRefs, T>& role) {
    return rows::ref(fretes::kFretes, fretes, i, role);
  }
  void destinationsOff(std::size_t except);
};

}  // namespace game
