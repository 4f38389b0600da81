#pragma once
// Esc pauses the game: game time stops (the time scale is 0, so nothing moves, the clock
// stands and no timer runs) and the pause panel `Tela` shows, with its buttons to go on, to
// see the keys (`Controles`, shown on ask) and to quit. Esc again, or the go-on button,
// resumes at the time scale the game had.
#include "game/platform/Component.h"
#include "game/platform/Ref.h"

namespace vg {

class PausePanel : public Component {
  VG_COMPONENT(PausePanel)
 public:
  ObjectRef Tela;
  ObjectRef Controles;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, Tela, Controles); }
  static void operations(Operations<PausePanel>& ops) {
    ops("Pause", &PausePanel::Pause);
    ops("Resume", &PausePanel::Resume);
    ops("ToggleControls", &PausePanel::ToggleControls);
  }
  void update() override;
  // A panel that goes away while paused (a scene change) leaves the time running.
  void onDisable() override;

  void Pause();
  void Resume();
  void ToggleControls();
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
  float scaleBefore_ = 1;
};

// Ends the game, as the window's close button does: the main menu's and the pause panel's
// quit buttons.
class QuitGame : public Component {
  VG_COMPONENT(QuitGame)
 public:
  static void operations(Operations<QuitGame>& ops) { ops("Quit", &QuitGame::Quit); }
  void Quit();
};

}  // namespace vg
