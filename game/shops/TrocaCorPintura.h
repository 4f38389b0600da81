#pragma once
// The paint buttons of the skins menu: each sets the car's paint to its colour with a spray
// sound. Free; stored only when the paint saver runs.
#include "game/platform/Component.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class TrocaCorPintura : public vg::Component {
  VG_COMPONENT(TrocaCorPintura)
 public:
  vg::Ref<vg::Material> Pintura;
  vg::Ref<vg::AudioSource> Spray;
  vg::Ref<vg::Button> Branco, CorOriginal, CinzaEscuro, Azul, Vinho, Rosa, VerdeEscuro, Roxo, Amarelo, AzulCiano,
      CinzaClaro, VerdeFluor, Laranja;
  vg::Color BrancoC{1, 1, 1, 1}, CinzaEscuroC{0.2f, 0.2f, 0.22f, 1}, AzulC{0.1f, 0.25f, 0.85f, 1},
      VinhoC{0.45f, 0.05f, 0.12f, 1}, RosaC{1, 0.45f, 0.7f, 1}, VerdeEscuroC{0.05f, 0.35f, 0.15f, 1},
      RoxoC{0.45f, 0.15f, 0.7f, 1}, AmareloC{1, 0.85f, 0.1f, 1}, AzulCianoC{0.1f, 0.85f, 0.95f, 1},
      CinzaClaroC{0.7f, 0.7f, 0.72f, 1}, VerdeFluorC{0.4f, 1, 0.1f, 1}, LaranjaC{1, 0.5f, 0.05f, 1};

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<TrocaCorPintura>& ops);
  void start() override;
  void Altera(const vg::Color& c);

  // Button, operation, colour: the thirteen buttons in the order they are bound.
  struct Row {
    vg::Ref<vg::Button> TrocaCorPintura::*button;
    const char* operation;
    vg::Color TrocaCorPintura::*colour;
  };
  static const Row kRows[13];
};

}  // namespace game
