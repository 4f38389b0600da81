#pragma once
// The bus job: its sign-off, driver and reflections (shared with the other jobs), and the
// lines: one chosen from the route menu, its signs on the bus and its stops alive (each stop
// hands the bus on to the next, PontoDeOnibus and UltimoPonto), paid at the line's end with
// the plain or the doubled fee, the bus then back in the garage where the player takes
// another line or quits.
#include <array>

#include "game/jobs/Linhas.h"
#include "game/jobs/SistemaDeEmprego.h"
#include "game/platform/Math.h"

namespace game {

class SistemaDeOnibus : public SistemaDeEmprego {
  VG_COMPONENT(SistemaDeOnibus)
 public:
  SistemaDeOnibus();
  static const JobNames kNames;

  vg::Ref<vg::Text> LetreiroBusao, LetreiroBusaoTraseira;
  vg::ObjectRef CanvasDesativar;
  std::array<linhas::LinhaRefs, linhas::kLinhas.size()> linhas;  // under the names of linhas::kLinhas
  vg::Vec3 PosBusINICIAL{}, PosGaragem{};
  vg::ObjectRef CanvasRotasBus;
  vg::Ref<vg::Button> RealizarMaisRotas;
  vg::ObjectRef CanvasEscolha;
  vg::ObjectRef IconeFinal;
  vg::Ref<OffCanvas> TriggerFinal;
  vg::ObjectRef IconBus;
  vg::ObjectRef CanvasVoltaEmpresa;
  vg::Ref<vg::Text> ValorPago;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaDeOnibus>& ops);
  void start() override;

  void IniciaEmpregoBus();
  // Begins line `linha` of linhas::kLinhas: its stops and figures as they were before any
  // run, its signs on the bus, the GPS to its first stop.
  void IniciaRota(std::size_t linha);
  // Pays `amount` for line `linha`, once per begun run: the bus back in the garage.
  void TerminaRota(std::size_t linha, float amount);
  vg::Sequence AvisoEmpresa();
  // Whether the line was begun and not yet paid.
  bool emCurso(std::size_t linha) const { return emCurso_[linha]; }

  static constexpr float kNoticeSeconds = 4;
  static constexpr float kGarageYaw = 180;
  static constexpr float kStartYaw = -90;
  static constexpr const char* kSignFree = "VIAGORA";

 protected:
  void cancelTask() override;

 private:
  template <class T>
  T& linha(std::size_t i, const rows::Role<linhas::LinhaRow, linhas::LinhaRefs, T>& role) {
    return rows::ref(linhas::kLinhas, linhas, i, role);
  }
  void rearmar(std::size_t linha);
  void lineEndsOff();
  std::array<bool, linhas::kLinhas.size()> emCurso_{};
};

}  // namespace game
