#pragma once
// Hunger: the hunger bar's slider holds how fed the player is, from 0 (starving) to 1
// (full). It drains with game time; food bought in the city fills it again. The bar's
// images show it, green while well fed; a low bar when the game starts is yellow and warned
// of for a few seconds; near empty the player passes out: the bar turns red, the pass-out
// screen comes and the game's canvas goes, until the hospital fills the bar. The value is
// saved every few seconds and restored when the scene loads.
#include <array>
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Sequence.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class SistemaFome : public vg::Component {
  VG_COMPONENT(SistemaFome)
 public:
  vg::ObjectRef GameCanvas;      // hidden while passed out
  vg::ObjectRef AvisoFome;       // the low-hunger warning
  vg::ObjectRef AvisoPassouMal;  // the pass-out screen
  // The bar's images, UpSono and UpSono2 to UpSono6; any may be left out.
  std::array<vg::Ref<vg::Image>, 6> UpSono;
  std::string NomeParaSalvar;  // the save entry of the hunger value
  int TempoSalvar = 0;         // seconds between two saves
  vg::Ref<vg::Slider> controleDeSono;  // the hunger bar: its value is the hunger value
  vg::Color verde{0, 1, 0, 1};
  vg::Color amarelo{1, 0.92156863f, 0.015686275f, 1};
  vg::Color vermelho{1, 0, 0, 1};
  float variacaoDeConsumo = 0.01f;  // drained per game second

  static constexpr float kLowAtStart = 0.3f;  // at most this at start: the warning
  static constexpr float kWellFed = 0.5f;     // above this: green
  static constexpr float kPassOut = 0.02f;    // at most this: passed out
  static constexpr float kWarningSeconds = 3;

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SistemaFome>& ops);
  void awake() override;
  void start() override;
  void update() override;

  void SaveFome();
  vg::Sequence AvisFome();

 private:
  void paint(const vg::Color& c);
  float ConsumoAtual = 0;  // the hunger value when the scene started
  // The value summed in double: over the thousands of frames a bar lasts, float rounding
  // would move passing out by a frame or more. `shown_` is what the bar was last given, to
  // notice a change made from outside (food, the hospital).
  double hunger_ = 0;
  float shown_ = 0;
};

}  // namespace game
