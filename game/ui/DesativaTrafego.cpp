/*
 * Switches the traffic manager on or off from two buttons, where a press hides one and shows the
 * other. start() binds the buttons; both handlers look the manager up anew at each press.
 */
#include "game/ui/DesativaTrafego.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/World.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/BindClick.h"

namespace game {

namespace {

void show(const vg::Ref<vg::Button>& b, bool on) {
  if (vg::Button* button = b.get()) button->gameObject().setActive(on);
}

}  // namespace

void DesativaTrafego::fields(vg::FieldVisitor& v) { VG_FIELDS(v, player, distanceToRemove, Ativa, Desativa); }

void DesativaTrafego::operations(vg::Operations<DesativaTrafego>& ops) {
  ops("DesativaTraffic", &DesativaTrafego::DesativaTraffic);
  ops("AtivaTraffic", &DesativaTrafego::AtivaTraffic);
}

void DesativaTrafego::start() {
  vg::bindClick(Ativa, *this, &DesativaTrafego::AtivaTraffic);
  vg::bindClick(Desativa, *this, &DesativaTrafego::DesativaTraffic);
}

void DesativaTrafego::DesativaTraffic() {
  auto* manager = world().findObjectOfType<vg::TrafficManager>(true);
  if (!manager || !manager->enabled()) return;
  // Clearing comes before the manager is disabled and needs a player; the default 150 passes a
  // distance of 300.
  if (vg::GameObject* p = player.get()) manager->clearTrafficAround(p->transform().position(), 2 * distanceToRemove);
  manager->setEnabled(false);
  show(Desativa, false);
  show(Ativa, true);
}

void DesativaTrafego::AtivaTraffic() {
  // The buttons swap even when no manager is found, unlike in DesativaTraffic, which returns
  // first.
  if (auto* manager = world().findObjectOfType<vg::TrafficManager>(true)) manager->setEnabled(true);
  show(Desativa, true);
  show(Ativa, false);
}

}  // namespace game
