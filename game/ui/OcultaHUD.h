#pragma once
// Hides the HUD for a clean view and shows it again: the hide button deactivates the GPS
// button, the hunger bar, the money and the fuel gauge and switches off the HUD's button
// images with their labels (a button whose image is off takes no clicks), and brings up the
// show button.
// Showing brings back exactly what the hide changed: what was already hidden (the trunk
// buttons outside a delivery, a button a lesson switched off) stays hidden. `Outros` holds the
// rest of the HUD a city adds (the driver's toggle, day and night, the drink count, the
// offers and the shortcuts to the garage, the dealership and the prize wheel), hidden the
// same way so the clean view is clean; the way back to the menu stays.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class OcultaHUD : public vg::Component {
  VG_COMPONENT(OcultaHUD)
 public:
  vg::ObjectRef GPS, Fome, Dinheiro, Combustivel, OcultaHud;
  vg::Ref<vg::Button> Ocult;
  // The HUD's images in the order they are switched off; a HUD without one (no steering
  // wheel on screen) leaves it unset.
  vg::Ref<vg::Image> Pause, Minimapa, AbaixaVidro, Clima, Camera, StartStop, EntrarSair, Acelerador, Freio, FreioDeMao,
      ControlDir, ControlEsq, Volante, PiscaAlerta, SetaEsquerda, SetaDireita, Buzina, Farol, AbrePortaMalas,
      FechaPortaMalas;
  vg::ObjectRef AtivaHud;
  vg::Ref<vg::Button> Ativ;
  vg::Ref<vg::Image> Exclamation;
  vg::Ref<vg::Button> Exclamacao;
  vg::Ref<vg::Image> Musica;
  vg::RefArray<vg::Image> Outros;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<OcultaHUD>& ops);
  void start() override;

  void OcultaBotoes();
  void AtivaBotoes();

 private:
  // What the hide changed, for the show to undo: objects it deactivated, components it
  // switched off. Another hide adds to them; a show empties them.
  std::vector<vg::ObjectRef> hiddenObjects_;
  std::vector<vg::Ref<vg::Component>> switchedOff_;
};

}  // namespace game
