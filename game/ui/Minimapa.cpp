#include "game/ui/Minimapa.h"

#include <algorithm>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Time.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

namespace {
// How fast the seen radius follows the speed: about a second to settle, so the map does not
// pump with every touch of the pedals.
constexpr float kEasePerSecond = 2.5f;
}  // namespace

void Minimapa::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Camera, Personagem, GPS, Abrir, raioParado, raioRapido, velocidadeRapida, raioAPe, giraComAVista);
}

std::optional<vg::Component::FieldFault> Minimapa::fieldFault() const {
  for (auto [name, value] : {std::pair{"raioParado", raioParado}, {"raioRapido", raioRapido}, {"raioAPe", raioAPe}})
    if (!(value > 0)) return FieldFault{name, "a minimap shows some metres round the player: give it more than 0"};
  if (!(velocidadeRapida > 0)) return FieldFault{"velocidadeRapida", "the speed of the widest view must be above 0 km/h"};
  return std::nullopt;
}

void Minimapa::operations(vg::Operations<Minimapa>& ops) { ops("AbreMapa", &Minimapa::AbreMapa); }

void Minimapa::start() {
  vg::bindClick(Abrir, *this, &Minimapa::AbreMapa);
  radius_ = wantedRadius();
  followClickTaker();
}

void Minimapa::update() {
  const float wanted = wantedRadius();
  radius_ += (wanted - radius_) * std::min(1.0f, time().deltaTime * kEasePerSecond);
  followClickTaker();
}

void Minimapa::followClickTaker() {
  // Switched only on a change: every switch of an object makes the HUD look its panels up again.
  const bool clickable = shown() && gpsUsable();
  if (vg::GameObject* click = Abrir ? &Abrir->gameObject() : nullptr; click && click->activeSelf() != clickable)
    click->setActive(clickable);
}

void Minimapa::AbreMapa() {
  // The click-taker is switched once a frame; a click in between finds the GPS as it is now.
  if (shown() && gpsUsable()) GPS->press();
}

const vg::GameObject* Minimapa::followed() const {
  if (const vg::GameObject* walker = Personagem.get(); walker && walker->activeInHierarchy()) return walker;
  if (const vg::VehicleCamera* camera = Camera.get())
    if (const vg::GameObject* vehicle = camera->target.get(); vehicle && vehicle->activeInHierarchy()) return vehicle;
  return nullptr;
}

float Minimapa::wantedRadius() const {
  const vg::GameObject* target = followed();
  if (!target) return radius_;
  const auto* car = target->getComponent<vg::VehicleController>();
  if (!car) return raioAPe;
  const float t = std::clamp(car->speed() / velocidadeRapida, 0.0f, 1.0f);
  return raioParado + (raioRapido - raioParado) * t;
}

bool Minimapa::shown() const {
  if (!isActiveAndEnabled()) return false;
  const auto* image = gameObject().getComponent<vg::Image>();
  return image && image->enabled();
}

bool Minimapa::gpsUsable() const {
  const vg::Button* gps = GPS.get();
  if (!gps || !gps->isActiveAndEnabled() || !gps->interactable) return false;
  // A button whose image is off is not drawn and takes no click.
  if (const auto* image = gps->gameObject().getComponent<vg::Image>(); image && !image->enabled()) return false;
  const auto* canvas = gps->gameObject().getComponentInParent<vg::Canvas>();
  return canvas && canvas->enabled();
}

std::optional<vg::MinimapLook> Minimapa::minimapLook() const {
  const vg::GameObject* target = followed();
  if (!shown() || !target) return std::nullopt;
  return vg::MinimapLook{target, radius_, giraComAVista};
}

}  // namespace game
