#pragma once
// The HUD's minimap: a small map in its own rect that follows the player, the driven vehicle
// or the walker on foot. It sees further the faster the car goes (a turn coming up shows in
// time), and close round a walker. A click on it opens the full map as the GPS button does,
// and only where that button could be pressed; elsewhere it takes no click (its click-taker,
// `Abrir`, is off), so a touch on it goes on to the view below. The window draws it through
// vg::MinimapSource while its image is on: the HUD's hide button switches that off.
#include <optional>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/MinimapSource.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace game {

class Minimapa : public vg::Component, public vg::MinimapSource {
  VG_COMPONENT(Minimapa)
 public:
  vg::Ref<vg::VehicleCamera> Camera;  // the driving camera: what it follows is the driven vehicle
  vg::ObjectRef Personagem;           // the walker, in the scene while the player is on foot
  vg::Ref<vg::Button> GPS;            // the GPS button whose press a click on the map is
  vg::Ref<vg::Button> Abrir;          // the minimap's own click-taker, over the whole of it
  float raioParado = 60;         // metres seen round a standing car
  float raioRapido = 140;        // ... round one at velocidadeRapida and above
  float velocidadeRapida = 100;  // km/h
  float raioAPe = 35;            // ... round the walker
  bool giraComAVista = true;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Minimapa>& ops);
  void start() override;
  void update() override;
  std::optional<FieldFault> fieldFault() const override;

  // The full map, as the GPS button opens it; nothing where that button is out of reach.
  void AbreMapa();

  // What the minimap follows now: the walker while on foot, else the driven vehicle.
  const vg::GameObject* followed() const;
  // The metres it shows now, easing towards what the speed asks for.
  float radius() const { return radius_; }
  // Whether the minimap is drawn: its object live and its image on.
  bool shown() const;
  // Whether the GPS button could be pressed by a click now: live, interactable, its image
  // and its canvas on.
  bool gpsUsable() const;
  std::optional<vg::MinimapLook> minimapLook() const override;

 private:
  float wantedRadius() const;
  void followClickTaker();
  float radius_ = 60;
};

}  // namespace game
