#pragma once
// The barber's menu: black hair is free, five other colours are bought once for 500 reais
// and can then be chosen at any time.
#include <array>

#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/DataGame.h"

namespace game {

class Barbearia : public vg::Component {
  VG_COMPONENT(Barbearia)
 public:
  static constexpr float kPrice = 500;

  vg::Ref<vg::Material> Cabelo;
  vg::ObjectRef DinheiroInsuficienteBarbearia;
  vg::Ref<vg::Button> CompraBotaoVermelho, CompraBotaoRoxo, CompraBotaoBranco, CompraBotaoAmarelo, CompraBotaoVerde;
  vg::Ref<vg::Button> BotaoVermelho, BotaoRoxo, BotaoPreto, BotaoBranco, BotaoAmarelo, BotaoVerde;
  vg::Color Vermelho{0.8f, 0.1f, 0.1f, 1}, Roxo{0.5f, 0.15f, 0.7f, 1}, Preto{0.05f, 0.05f, 0.05f, 1},
      Branco{0.95f, 0.95f, 0.95f, 1}, Amarelo{0.95f, 0.85f, 0.2f, 1}, Verde{0.15f, 0.7f, 0.25f, 1};

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Barbearia>& ops);
  void start() override;
  void update() override;

  void Comprar(int cor);  // 1 red … 5 green
  void Muda(const vg::Color& c);

  // A bought colour: its buy and choose buttons and its colour.
  struct Row {
    const char* buy;
    const char* choose;
    vg::Ref<vg::Button> Barbearia::*buyButton;
    vg::Ref<vg::Button> Barbearia::*chooseButton;
    vg::Color Barbearia::*colour;
  };
  static const std::array<Row, DataGame::kHairColours> kRows;
};

}  // namespace game
