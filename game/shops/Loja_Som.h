#pragma once
// The sound-system shop that the player drives into: its prompt switches to the shop's
// camera and menu, where three systems are browsed, bought and fitted. One class serves the
// base car and the five models with shops of their own (Loja_SomEVOQUE …); only the copy of
// the driven car's model acts.
#include <array>
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/shops/ShopCatalogue.h"
#include "game/state/DataGame.h"
#include "game/vehicles/BrowseCursorCheck.h"

namespace game {

class Loja_Som : public vg::Component {
  VG_COMPONENT(Loja_Som)
 public:
  static constexpr std::array<float, DataGame::kSounds> kPrices{2500, 3000, 3500};

  explicit Loja_Som(int model = 0) : model_(model) {}

  vg::ObjectRef CanvasVeiculo, CameraVeiculo, CameraLojaSom, DesativaBotaoPersonagem, IconeLojasSom,
      CanvasDesejaEntrarLojaSom, CanvasLojaSom;
  vg::Ref<vg::Button> DesejaEntrarLojaSom, DesativaSons;
  std::vector<vg::ObjectRef> SonsVeiculo, BotoesComprarSom, BotaoEscolherSom;
  vg::ObjectRef DinheiroInsuficienteSons, BotaoAnteriorSom, BotaoProximoSom;
  float QuantidadeSom = 2;
  vg::ObjectRef SomPai, Som1, Som2, Som3;
  vg::Ref<vg::Button> AtivaSom1, AtivaSom2, AtivaSom3;
  vg::Ref<vg::Renderer> SomEst1, SomEst2, SomEst3;
  vg::ObjectRef BotaoMusica;

  void fields(vg::FieldVisitor& v) override;
  template <class T>
  static void listOperations(vg::Operations<T>& ops);
  static void operations(vg::Operations<Loja_Som>& ops) { listOperations(ops); }
  void start() override;
  void update() override;

  void AbreLojaSOM();
  void Comprar(int som);  // 1 … 3, registered as ComprarSom1 … ComprarSom3
  void Proximo();
  void Anterior();
  // Fits system 1 … 3 (registered as AtivaSom1BTN … AtivaSom3BTN) and keeps the choice
  // under systemKey() for the next run; turning the sound off keeps 0 there.
  void Ativa(int som);
  void Desliga();
  bool acting() const;
  // "SomEstilo" with the model's suffix: the system fitted last in this model, 0 for none.
  std::string systemKey() const;

 private:
  ShopCatalogue::View view();
  // The system kept from the last run, when it is one this model owns.
  void restoreSystem();
  int model_;
  std::array<vg::Ref<vg::Renderer>*, DataGame::kSounds> displays_{};
  BrowseCursorCheck cursor_;
  ShopCatalogue::Seen seen_;
};

template <class T>
void Loja_Som::listOperations(vg::Operations<T>& ops) {
  ops.add("AbreLojaSOM", [](Loja_Som& s) { s.AbreLojaSOM(); });
  for (int n = 1; n <= DataGame::kSounds; ++n) {
    ops.add("ComprarSom" + std::to_string(n), [n](Loja_Som& s) { s.Comprar(n); });
    ops.add("AtivaSom" + std::to_string(n) + "BTN", [n](Loja_Som& s) { s.Ativa(n); });
  }
  ops.add("Proximo", [](Loja_Som& s) { s.Proximo(); });
  ops.add("Anterior", [](Loja_Som& s) { s.Anterior(); });
}

}  // namespace game
