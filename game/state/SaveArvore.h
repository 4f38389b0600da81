#pragma once
// Keeps one on/off choice for one object under "objetoAtivo", set by two buttons. The
// buttons store the choice only; the object follows it at the next start of the scene.
#include "game/platform/Component.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class SaveArvore : public vg::Component {
  VG_COMPONENT(SaveArvore)
 public:
  vg::ObjectRef Arvore;
  vg::Ref<vg::Button> AtivaArvore;
  vg::Ref<vg::Button> DesativaArvore;
  bool PodeAtivar = false;

  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, Arvore, AtivaArvore, DesativaArvore, PodeAtivar); }
  static void operations(vg::Operations<SaveArvore>& ops) {
    ops("ArvoreAtiva", &SaveArvore::ArvoreAtiva);
    ops("ArvoreDesativa", &SaveArvore::ArvoreDesativa);
  }
  void start() override;

  void ArvoreAtiva();
  void ArvoreDesativa();
};

}  // namespace game
