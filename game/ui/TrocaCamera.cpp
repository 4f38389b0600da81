#include "game/ui/TrocaCamera.h"

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"

namespace game {

void TrocaCamera::fields(vg::FieldVisitor& v) { VG_FIELDS(v, Cameras, atual); }

void TrocaCamera::operations(vg::Operations<TrocaCamera>& ops) { ops("Proxima", &TrocaCamera::Proxima); }

void TrocaCamera::start() {
  for (std::size_t i = 0; i < Cameras.size(); ++i)
    if (vg::GameObject* c = Cameras[i].get()) c->setActive(static_cast<int>(i) == atual);
}

void TrocaCamera::update() {
  if (input().keyDown(vg::Key::C)) Proxima();
}

void TrocaCamera::Proxima() {
  atual = atual + 1 >= static_cast<int>(Cameras.size()) ? -1 : atual + 1;
  start();
}

}  // namespace game
