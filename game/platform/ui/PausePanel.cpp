/*
 * Stops and restarts game time around the pause panel; Pause and Resume do nothing when already in
 * the state asked for, so a second Pause cannot save 0 as the scale to go back to.
 */
#include "game/platform/ui/PausePanel.h"

#include "game/platform/GameObject.h"
#include "game/platform/Input.h"
#include "game/platform/Services.h"

namespace vg {

void PausePanel::update() {
  if (!input().keyDown(Key::Escape)) return;
  if (paused_)
    Resume();
  else
    Pause();
}

void PausePanel::Pause() {
  if (paused_) return;
  paused_ = true;
  scaleBefore_ = services().time.timeScale;
  services().time.timeScale = 0;
  if (GameObject* c = Controles.get()) c->setActive(false);
  if (GameObject* t = Tela.get()) t->setActive(true);
}

void PausePanel::Resume() {
  if (!paused_) return;
  paused_ = false;
  services().time.timeScale = scaleBefore_;
  if (GameObject* t = Tela.get()) t->setActive(false);
}

void PausePanel::ToggleControls() {
  if (GameObject* c = Controles.get()) c->setActive(!c->activeSelf());
}

void PausePanel::onDisable() {
  // Puts back the time scale alone; Tela and Controles stay as they are.
  if (paused_) {
    paused_ = false;
    services().time.timeScale = scaleBefore_;
  }
}

void QuitGame::Quit() { services().app.quit(); }

}  // namespace vg
