#pragma once
// A speed camera over the road: a tagged vehicle passing above the limit is fined 500
// reais, and the infraction notice shows with the siren for 2 seconds.
#include <string>

#include "game/places/OffCanvasPERSON.h"
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/vehicle/VehicleController.h"

namespace game {

class Radar2 : public vg::Component {
  VG_COMPONENT(Radar2)
 public:
  vg::Ref<vg::VehicleController> Controlador;
  vg::ObjectRef AvisoInfracao;
  vg::ObjectRef AvisoDelegacia, IconeDelegacia1, IconeDelegacia2;
  vg::Ref<OffCanvasPERSON> TrigDel1, TrigDel2;
  vg::Ref<vg::AudioSource> Sirene;
  vg::Ref<vg::VehicleController> Bus;  // the vehicle measured; found when the scene starts
  std::string Tag;
  float Limite = 0;  // km/h
  float Vel = 0;     // the last speed measured, km/h

  static constexpr float kFine = 500;
  static constexpr float kNoticeSeconds = 2;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<Radar2>& ops) {
    ops("Multa", &Radar2::Multa);
    ops("Radair", &Radar2::Radair);
    ops("Spd", &Radar2::Spd);
  }
  void start() override;
  void onTriggerEnter(vg::Collider& other) override;

  void Multa();
  void Radair();
  vg::Sequence Spd();
};

}  // namespace game
