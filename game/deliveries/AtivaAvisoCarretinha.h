#pragma once
// The notice that the trailer is back, shown for four seconds when a driving lesson ends.
#include "game/platform/Component.h"

namespace game {

class AtivaAvisoCarretinha : public vg::Component {
  VG_COMPONENT(AtivaAvisoCarretinha)
 public:
  vg::ObjectRef AvisoCarretinha;
  static constexpr float kSeconds = 4;
  void fields(vg::FieldVisitor& v) override { VG_FIELDS(v, AvisoCarretinha); }
  static void operations(vg::Operations<AtivaAvisoCarretinha>& ops) {
    ops("EncerraAutoEscola", &AtivaAvisoCarretinha::EncerraAutoEscola);
  }
  vg::Sequence EncerraAutoEscola();
};

}  // namespace game
