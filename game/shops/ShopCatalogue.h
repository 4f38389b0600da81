#pragma once
// The browse-buy-fit catalogue that the wheel shop and the sound-system shop share: one
// item shown at a time, a buy button while it is not owned, the choose buttons of every
// owned item, ownership written to the store every frame. One family's state and the
// scene's lists are seen through a View.
#include <span>
#include <string>
#include <vector>

#include "game/platform/Log.h"
#include "game/platform/Ref.h"
#include "game/platform/Store.h"
#include "game/platform/render/Rendering.h"
#include "game/vehicles/BrowseCursorCheck.h"

namespace game {

struct ShopCatalogue {
  struct View {
    const char* shop;  // for the log
    int& index;
    std::span<float> owned;
    std::span<bool> flags;
    std::span<const std::string> keys;
    const std::vector<vg::ObjectRef>& previews;
    const std::vector<vg::ObjectRef>& buy;
    const std::vector<vg::ObjectRef>& choose;
    std::span<vg::Ref<vg::Renderer>* const> displays;
    vg::ObjectRef& notice;
    vg::ObjectRef& previous;
    vg::ObjectRef& next;
    float highest;
  };

  // Buys item `i` at `price`. An owned item is never charged again (two presses before the
  // next frame hid its button would otherwise pay twice); a short balance shows the notice.
  static void buy(View& v, int i, float price);
  // The browse buttons stop at the ends of the catalogue.
  static void next(View& v);
  static void previous(View& v);
  // The per-frame step.
  static void step(View& v, vg::KeyValueStore& store, vg::Log& log, BrowseCursorCheck& check);
};

}  // namespace game
