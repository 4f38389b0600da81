#pragma once
// The player's own keys: the pause panel's TECLAS page lists every action with its key and
// its gamepad button; MUDAR waits for the next key the player presses and binds the action
// to it (Esc gives up). A key that two actions share is shown on both as a conflict (the one
// higher in the list gets it). The keys are kept in the save and bound again at every start;
// PADRÃO puts every action back on its own key. The old key of a moved action works nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Input.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class TeclasDoJogador : public vg::Component {
  VG_COMPONENT(TeclasDoJogador)
 public:
  struct Action {
    const char* name;     // as the page and the save name it ("Buzina" is kept as "TeclaBuzina")
    const char* label;    // as the page shows it
    vg::Key gameKey;      // what the game reads for it; also its own keyboard key
    const char* gamepad;  // the gamepad's button for it
    bool rebindable;
  };
  static constexpr Action kActions[] = {
      {"Acelerar", "ACELERAR", vg::Key::W, "GATILHO DIREITO", true},
      {"Frear", "FREAR E DAR RÉ", vg::Key::S, "GATILHO ESQUERDO", true},
      {"Esquerda", "VIRAR À ESQUERDA", vg::Key::A, "ANALÓGICO", true},
      {"Direita", "VIRAR À DIREITA", vg::Key::D, "ANALÓGICO", true},
      {"Buzina", "BUZINA", vg::Key::H, "B", true},
      {"Farol", "FAROL", vg::Key::L, "Y", true},
      {"SetaEsquerda", "SETA ESQUERDA", vg::Key::Q, "-", true},
      {"SetaDireita", "SETA DIREITA", vg::Key::R, "-", true},
      {"EntrarSair", "ENTRAR NO CARRO E SAIR", vg::Key::F, "A", true},
      {"Mapa", "ABRIR E FECHAR O GPS", vg::Key::M, "-", true},
      {"Camera", "TROCAR DE CÂMERA", vg::Key::C, "-", true},
      {"Pausa", "PAUSA", vg::Key::Escape, "-", false},
  };
  static constexpr int kActionCount = static_cast<int>(std::size(kActions));

  vg::RefArray<vg::Text> Teclas;   // per action: its key
  vg::RefArray<vg::Button> Mudar;  // per rebindable action, in the same order
  vg::Ref<vg::Text> Aviso;         // the page's title: what it waits for
  vg::Ref<vg::Button> Padrao;
  // The CONTROLES page's lines that name one action's key ("H: BUZINA"), kept saying it, and
  // the action of each, by name.
  vg::RefArray<vg::Text> Resumo;
  std::vector<std::string> ResumoAcoes;
  vg::Color normal{1, 1, 1, 1};
  vg::Color conflito{1, 0.35f, 0.3f, 1};

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TeclasDoJogador>& ops);
  void awake() override;
  void start() override;
  void update() override;

  // Waits for the new key of action i.
  void MudarTecla(int i);
  void RestaurarPadrao();
  vg::Key keyOf(int action) const { return keys_[static_cast<std::size_t>(action)]; }
  bool inConflict(int action) const;
  std::optional<int> waitingFor() const { return waiting_; }

 private:
  void bind(int action, vg::Key key);
  // The keyboard as the keys stand, and the page showing them.
  void apply();
  vg::Key keys_[kActionCount]{};
  std::optional<int> waiting_;
};

}  // namespace game
