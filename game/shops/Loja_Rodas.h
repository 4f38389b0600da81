#pragma once
// The wheel menu of the workshop: browse four wheel models, buy one, fit any owned one or
// the car's original wheels. One class serves the base car and the five models with shops
// of their own (Loja_RodasEVOQUE …); only the copy of the driven car's model acts.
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

class Loja_Rodas : public vg::Component {
  VG_COMPONENT(Loja_Rodas)
 public:
  static constexpr std::array<float, DataGame::kWheels> kPrices{1500, 2200, 2800, 3500};

  explicit Loja_Rodas(int model = 0) : model_(model) {}

  vg::ObjectRef DinheiroInsuficienteRodas;
  std::vector<vg::ObjectRef> RodasVeiculo, BotoesComprar, BotaoEscolher;
  vg::ObjectRef BotaoAnterior, BotaoProximo;
  float QuantidadeRodas = 3;
  std::vector<vg::ObjectRef> RodasOriginais, RodaEsportiva1, RodaEsportiva2, RodaOrbital, RodaBBS;
  vg::Ref<vg::Renderer> Esportiva1Estatica, Esportiva2Estatica, OrbitalEstatica, BBSEstatica;
  vg::Ref<vg::Button> AtivaRodasOriginais, AtivaRodaEsportiva1, AtivaRodaEsportiva2, AtivaOrbital, AtivaBBS;

  void fields(vg::FieldVisitor& v) override;
  template <class T>
  static void listOperations(vg::Operations<T>& ops);
  static void operations(vg::Operations<Loja_Rodas>& ops) { listOperations(ops); }
  void start() override;
  void update() override;

  void Comprar(int roda);  // 1 … 4, registered as ComprarRoda1 … ComprarRoda4
  void Proximo();
  void Anterior();
  static constexpr int kStyles = 5;
  // Fits style 0 original, 1 sport 1, 2 sport 2, 3 orbital, 4 BBS, and keeps the choice
  // under styleKey() for the next run.
  void Ativa(int style);
  // "RodasEstilo" with the model's suffix: the style fitted last on this model.
  std::string styleKey() const;
  // Whether this copy belongs to the driven car's model.
  bool acting() const;
  int model() const { return model_; }

 private:
  ShopCatalogue::View view();
  // The style kept from the last run, when it is one this model may wear.
  void restoreStyle();
  int model_;
  std::array<vg::Ref<vg::Renderer>*, DataGame::kWheels> displays_{};  // filled by view()
  BrowseCursorCheck cursor_;
  ShopCatalogue::Seen seen_;
};

template <class T>
void Loja_Rodas::listOperations(vg::Operations<T>& ops) {
  for (int n = 1; n <= DataGame::kWheels; ++n)
    ops.add("ComprarRoda" + std::to_string(n), [n](Loja_Rodas& s) { s.Comprar(n); });
  ops.add("Proximo", [](Loja_Rodas& s) { s.Proximo(); });
  ops.add("Anterior", [](Loja_Rodas& s) { s.Anterior(); });
  static constexpr const char* kFits[] = {"AtivaRodaOriginal", "AtivaRodaEsportiva1BTN", "AtivaRodaEsportiva2BTN",
                                          "AtivaRodaOrbitalBTN", "AtivaRodaBBSBTN"};
  for (int style = 0; style < kStyles; ++style) ops.add(kFits[style], [style](Loja_Rodas& s) { s.Ativa(style); });
}

}  // namespace game
