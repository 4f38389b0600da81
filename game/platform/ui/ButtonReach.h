#pragma once
// Whether a player's click could press a button, and if not, why. The window's mouse and a
// script's `press` both go by it, so a script presses only what a player could.
#include <string>

#include "game/platform/World.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

struct ButtonReach {
  // What stands between the player's finger and the button; the first that holds is told.
  enum class Block {
    None,             // a click on it presses it
    NotShown,         // `by` (the button's object or one above it) is inactive
    CanvasHidden,     // its canvas `by` is inactive
    CanvasSwitchedOff,// the Canvas of `by` is disabled
    NoCanvas,         // it is on no canvas, so it is never drawn
    ButtonSwitchedOff,// the Button component is disabled
    NotInteractable,  // the button is not interactable (drawn dimmed)
    ImageSwitchedOff, // its own image is disabled and nothing in it takes clicks for it
    OffScreen,        // no part of it lies on the screen
    Covered,          // `by`, drawn over every visible part of it, takes the clicks
  };
  Block block = Block::None;
  const GameObject* by = nullptr;
  float screenWidth = 0, screenHeight = 0;

  bool reachable() const { return block == Block::None; }
  // Why a click cannot press it, in words ("CanvasGPS lies over it and takes its clicks").
  std::string why() const;
};

// Whether a click could press `button` on a screen of this size: the button live, enabled
// and interactable, and some point on the screen where the topmost widget that takes
// clicks is the button or an image inside it.
ButtonReach reachOf(const World& world, const Button& button, float screenWidth, float screenHeight);

}  // namespace vg
