#pragma once
// The graphics settings of the pause menu: a row of buttons each for the quality level, the
// shadows, anisotropic filtering, anti-aliasing and the render resolution. A choice is applied
// to the engine at once, kept in the save and coloured as the active one of its row; the
// choices are restored when the scene is created. The resolutions are fractions of the
// device's own screen, recorded at the first launch.
#include <string_view>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class PauseMenu : public vg::Component {
  VG_COMPONENT(PauseMenu)
 public:
  vg::RefArray<vg::Button> btns_quality;       // one per quality level
  vg::RefArray<vg::Button> btns_shadow;        // 0 none, 1 hard only, 2 all
  vg::RefArray<vg::Button> btns_antialiasing;  // 0 … 3
  vg::RefArray<vg::Button> btns_anisotropic;   // 0 off, 1 on, 2 forced
  vg::RefArray<vg::Button> btns_resolucao;     // 0 … 3, each with a text child showing its size
  vg::Vec2 defaultResolution{};                // the device's own screen, recorded at the first launch
  vg::Color activec{0.2f, 0.6f, 0.25f, 1};
  vg::Color unactive{0.25f, 0.27f, 0.32f, 1};
  std::vector<int> antLArr{0, 2, 4, 8};        // multisample count per anti-aliasing choice
  std::vector<float> setLArr{4, 2, 1.5f, 1};   // screen divisor per resolution choice

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<PauseMenu>& ops);
  void awake() override;

  void InitializeSettings();
  void btn_Quality(int a);
  void btn_Sombra(int a);
  void btn_AntrostopicFilter(int a);
  void btn_Antialiasing(int a);
  void btn_Resolucao(int a);

  void setBtnColor(vg::RefArray<vg::Button>& btns, int active);
  int antialiasingIndex() const;
  // The size of resolution choice i on the recorded screen, cut to whole pixels.
  int resolutionWidth(int i) const;
  int resolutionHeight(int i) const;

 private:
  // A choice that no row has (a stored index from another version, a bad binding) is said in
  // the log and replaced by the default choice, so the game always starts on a setting.
  int checkedChoice(int a, int count, int fallback, std::string_view what);
};

}  // namespace game
