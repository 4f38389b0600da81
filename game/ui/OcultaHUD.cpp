/*
 * Hides the HUD by recording each change as it makes it, and shows it again by undoing the record.
 * OcultaBotoes() deactivates whole objects into one list and disables single components into
 * another; AtivaBotoes() reverses both lists and empties them. Since only things found on are
 * recorded, a second hide in a row adds no duplicates for what is still off.
 */
#include "game/ui/OcultaHUD.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/ui/BindClick.h"

namespace game {

void OcultaHUD::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, GPS, Fome, Dinheiro, Combustivel, OcultaHud, Ocult);
  // The table pairs each name with its member's address, so one loop registers them all as
  // optional.
  for (auto [name, image] : {std::pair{"Pause", &Pause}, {"Minimapa", &Minimapa}, {"AbaixaVidro", &AbaixaVidro},
                             {"Clima", &Clima}, {"Camera", &Camera}, {"StartStop", &StartStop}, {"EntrarSair", &EntrarSair},
                             {"Acelerador", &Acelerador}, {"Freio", &Freio}, {"FreioDeMao", &FreioDeMao},
                             {"ControlDir", &ControlDir}, {"ControlEsq", &ControlEsq}, {"Volante", &Volante},
                             {"PiscaAlerta", &PiscaAlerta}, {"SetaEsquerda", &SetaEsquerda}, {"SetaDireita", &SetaDireita},
                             {"Buzina", &Buzina}, {"Farol", &Farol}, {"AbrePortaMalas", &AbrePortaMalas},
                             {"FechaPortaMalas", &FechaPortaMalas}})
    v.field(name, *image, vg::Optional);
  v.field("AtivaHud", AtivaHud);
  v.field("Ativ", Ativ);
  v.field("Exclamation", Exclamation, vg::Optional);
  v.field("Exclamacao", Exclamacao, vg::Optional);
  v.field("Musica", Musica, vg::Optional);
  v.field("Outros", Outros);
}

void OcultaHUD::operations(vg::Operations<OcultaHUD>& ops) {
  ops("OcultaBotoes", &OcultaHUD::OcultaBotoes);
  ops("AtivaBotoes", &OcultaHUD::AtivaBotoes);
}

void OcultaHUD::start() {
  vg::bindClick(Ocult, *this, &OcultaHUD::OcultaBotoes);
  vg::bindClick(Ativ, *this, &OcultaHUD::AtivaBotoes);
  if (vg::Image* m = Musica.get()) m->setEnabled(true);
}

void OcultaHUD::OcultaBotoes() {
  if (vg::GameObject* show = AtivaHud.get()) show->setActive(true);
  for (vg::ObjectRef* o : {&GPS, &Fome, &Combustivel, &Dinheiro, &OcultaHud})
    if (vg::GameObject* g = o->get(); g && g->activeSelf()) {
      // Recorded only here, past the activeSelf() test: an object already inactive must not come
      // back with the show.
      g->setActive(false);
      hiddenObjects_.push_back(*o);
    }
  const auto off = [this](vg::Component* c) {
    // Null and already disabled components are skipped, so callers can pass the result of an unset
    // reference straight in.
    if (c && c->enabled()) {
      c->setEnabled(false);
      switchedOff_.emplace_back(c);
    }
  };
  // A button's label goes with its image: a word left floating where the button was reads as
  // a fault, not as a clean view.
  const auto offWithLabels = [&](vg::Component* c) {
    if (!c) return;
    off(c);
    // Looks at direct children only, and each label goes through off(), so it is recorded on its
    // own: a label disabled earlier stays disabled.
    for (vg::GameObject* child : c->gameObject().children())
      if (auto* label = child->getComponent<vg::Text>()) off(label);
  };
  for (vg::Ref<vg::Image>* image : {&Pause, &Minimapa, &AbaixaVidro, &Clima, &Camera, &StartStop, &EntrarSair, &Acelerador,
                                    &Freio, &FreioDeMao, &ControlDir, &ControlEsq, &Volante, &PiscaAlerta, &SetaEsquerda,
                                    &SetaDireita, &Buzina, &Farol, &AbrePortaMalas, &FechaPortaMalas, &Exclamation})
    offWithLabels(image->get());
  off(Exclamacao.get());
  offWithLabels(Musica.get());
  for (const vg::Ref<vg::Image>& image : Outros) offWithLabels(image.get());
}

void OcultaHUD::AtivaBotoes() {
  if (vg::GameObject* show = AtivaHud.get()) show->setActive(false);
  for (const vg::ObjectRef& o : hiddenObjects_)
    if (vg::GameObject* g = o.get()) g->setActive(true);
  // A reference that no longer resolves is skipped.
  for (const vg::Ref<vg::Component>& c : switchedOff_)
    if (vg::Component* comp = c.get()) comp->setEnabled(true);
  // Without this the next show would also switch on things hidden in an earlier round.
  hiddenObjects_.clear();
  switchedOff_.clear();
}

}  // namespace game
