#pragma once
// Where the city lies in the HUD's minimap: a rect of the screen showing some metres round
// the followed object, turned so that a chosen ground direction points up. Turned with the
// view, the followed object stands below the middle, so more of the way ahead shows than
// of the way behind; north up, it stands in the middle.
#include <optional>

#include "game/platform/Math.h"
#include "game/platform/ui/ScreenPoint.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

class MinimapFrame {
 public:
  // How far down the rect the followed object stands when the map turns with the view.
  static constexpr float kTurnedCentreDown = 0.62f;

  // `radius` metres round `centre` reach the rect's nearer edges from the middle; `up` is the
  // ground direction drawn up (north, +z, when it has no length on the ground).
  MinimapFrame(const vg::PixelRect& rect, vg::Vec3 centre, float radius, vg::Vec3 up, bool turned);

  vg::ScreenPoint toScreen(vg::Vec3 world) const;
  // A ground direction as a unit direction on the screen (+y down).
  vg::ScreenPoint direction(vg::Vec3 ground) const;
  float pixelsPerMetre() const { return ppm_; }
  // The metres from the followed object to the rect's farthest corner: what lies further
  // cannot show.
  float reach() const { return reach_; }
  vg::ScreenPoint centre() const { return at_; }
  // Whether a point of the screen lies in the rect, `inset` pixels in from its edges.
  bool inside(vg::ScreenPoint p, float inset = 0) const;
  // Where the way from the followed object to `world` leaves the rect, `inset` pixels in;
  // none while `world` shows inside.
  std::optional<vg::ScreenPoint> edgeToward(vg::Vec3 world, float inset) const;

 private:
  vg::PixelRect rect_;
  vg::Vec3 centre_;
  vg::ScreenPoint at_;
  float ppm_ = 1;
  float reach_ = 0;
  float cos_ = 1, sin_ = 0;  // up's z and x: the turn from north
};

}  // namespace app
