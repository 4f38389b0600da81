#pragma once
// Beer at the bars: each one counts, the count shows on the HUD and is kept in the save
// under "Bebidas". More than three make the player drunk: two animations and two camera
// blurs come on for 25 seconds, then go, and the count starts again from 0, stored. One
// drunk spell runs at a time, however many beers follow while it lasts.
#include "game/platform/Component.h"
#include "game/platform/Sequence.h"
#include "game/platform/render/Animator.h"
#include "game/platform/render/CameraBlur.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class BebidaAlcoolica : public vg::Component {
  VG_COMPONENT(BebidaAlcoolica)
 public:
  vg::Ref<vg::Button> Cerveja;  // the beer button whose press counts a drink
  vg::Ref<vg::Animator> Anim1, Anim2;
  vg::Ref<vg::CameraBlur> Cam1, Cam2;
  vg::Ref<vg::Text> QtdAlcool;  // shows the count
  int BebeuQtd = 0;             // the count
  bool PodeAtivar = false;

  static constexpr const char* kKey = "Bebidas";
  static constexpr int kSoberUpTo = 3;
  static constexpr float kDrunkSeconds = 25;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<BebidaAlcoolica>& ops);
  void start() override;
  void update() override;

  void AumentaBebida();
  vg::Sequence Alcool();
  bool drunk() const { return drunk_; }

 private:
  void effects(bool on);
  bool drunk_ = false;  // a spell is running
};

}  // namespace game
