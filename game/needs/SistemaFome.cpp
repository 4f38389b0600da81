/*
 * Keeps the hunger value twice: in the slider, which other code may write to, and in a double that
 * sums the drain. awake() loads the saved value into the slider, start() takes its first reading
 * from there, and update() then adopts outside changes, drains, writes back and checks the limits.
 * A repeating timer saves the slider's value meanwhile.
 */
#include "game/needs/SistemaFome.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/Time.h"

namespace game {

void SistemaFome::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, GameCanvas, AvisoFome, AvisoPassouMal);
  static constexpr const char* kBars[] = {"UpSono", "UpSono2", "UpSono3", "UpSono4", "UpSono5", "UpSono6"};
  for (std::size_t i = 0; i < UpSono.size(); ++i) v.field(kBars[i], UpSono[i], vg::Optional);
  VG_FIELDS(v, NomeParaSalvar, TempoSalvar, controleDeSono, verde, amarelo, vermelho);
  v.field("variaçaoDeConsumo", variacaoDeConsumo);
}

void SistemaFome::operations(vg::Operations<SistemaFome>& ops) {
  ops("SaveFome", &SistemaFome::SaveFome);
  ops("AvisFome", &SistemaFome::AvisFome);
}

void SistemaFome::awake() {
  const std::string where = "SistemaFome on " + gameObject().path() + ": ";
  if (NomeParaSalvar.empty()) {
    // Without a key the bar starts as the scene has it and is never saved.
    log().error(where + "NomeParaSalvar is empty, so the hunger is neither restored nor saved");
    return;
  }
  // A timer of no period would call every frame or never: the value is then not saved.
  if (TempoSalvar > 0) {
    const auto period = static_cast<float>(TempoSalvar);
    invokeRepeating([this] { SaveFome(); }, period, period);
  } else {
    log().error(where + "TempoSalvar is " + std::to_string(TempoSalvar) + ", so the hunger is never saved");
  }
  // start() reads the slider, so the saved value has to be in it by then; with no entry yet, the
  // scene's value stands.
  if (store().hasKey(NomeParaSalvar)) controleDeSono->setValue(store().getFloat(NomeParaSalvar));
}

void SistemaFome::start() {
  ConsumoAtual = controleDeSono->value();
  hunger_ = shown_ = controleDeSono->value();
  for (const vg::Ref<vg::Image>& bar : UpSono) {
    if (!bar) continue;
    bar->fillMethod = "horizontal";
    bar->fillOrigin = "start";
  }
  if (controleDeSono->value() <= kLowAtStart) {
    paint(amarelo);
    startSequence(AvisFome());
  }
}

void SistemaFome::update() {
  // A value other than the one last written came from outside, such as the hospital's 1; it
  // replaces the sum, and the drain goes on from there.
  if (controleDeSono->value() != shown_) hunger_ = controleDeSono->value();
  for (const vg::Ref<vg::Image>& bar : UpSono)
    if (bar) bar->fillAmount = controleDeSono->value();
  hunger_ -= static_cast<double>(variacaoDeConsumo) * time().deltaTime;
  controleDeSono->setValue(static_cast<float>(hunger_));
  shown_ = controleDeSono->value();
  if (shown_ != static_cast<float>(hunger_)) hunger_ = shown_;  // kept inside the bar's range
  // Between the two limits nothing is painted, so the last colour stays: a bar falling from 0.6 to
  // 0.4 is still green, and one that was yellow at 0.3 turns green only above 0.5.
  if (hunger_ > kWellFed) paint(verde);
  if (hunger_ <= kPassOut) {
    paint(vermelho);
    AvisoPassouMal->setActive(true);
    GameCanvas->setActive(false);
  }
}

void SistemaFome::SaveFome() {
  // Also reachable by name as an operation, without the check in awake(), so the key is tested
  // here too.
  if (!NomeParaSalvar.empty()) store().setFloat(NomeParaSalvar, controleDeSono->value());
}

vg::Sequence SistemaFome::AvisFome() {
  AvisoFome->setActive(true);
  co_await vg::Wait(kWarningSeconds);
  AvisoFome->setActive(false);
}

void SistemaFome::paint(const vg::Color& c) {
  for (const vg::Ref<vg::Image>& bar : UpSono)
    if (bar) bar->color = c;
}

}  // namespace game
