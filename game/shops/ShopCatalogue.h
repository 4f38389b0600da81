#pragma once
// The browse-buy-fit catalogue that the wheel shop and the sound-system shop share: one
// item shown at a time, a buy button while it is not owned, the choose buttons of every
// owned item, ownership kept in the store. One family's state and the scene's lists are seen
// through a View; what the last step saw is kept in a Seen, and a step that finds nothing
// changed does nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/platform/Log.h"
#include "game/platform/Ref.h"
#include "game/platform/Store.h"
#include "game/platform/render/Rendering.h"
#include "game/vehicles/BrowseCursorCheck.h"

namespace vg {
class World;
}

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
    vg::KeyValueStore& store;
  };

  // What the last step saw and when: the next one does its work only when the family's
  // state, the scene's lists (a visit of the shop's fields forgets), the objects' active and
  // enabled flags or the store changed since.
  struct Seen {
    std::uint64_t state = ~std::uint64_t{0};  // the world's stateVersion after the last step
    std::uint64_t stored = ~std::uint64_t{0};  // the store's changes() after the last write
    int index = 0;
    float highest = 0;
    std::vector<float> owned;
    std::vector<bool> flags;
    void forget() { state = stored = ~std::uint64_t{0}; }
    Seen() = default;
    // A copied shop (the city copied for play) starts afresh: what this saw was another world.
    Seen(const Seen&) {}
    Seen& operator=(const Seen&) = delete;
  };

  // Buys item `i` at `price`. An owned item is never charged again (two presses before the
  // next frame hid its button would otherwise pay twice); a short balance shows the notice.
  // The purchase reaches the store at once, and the store's commit keeps it.
  static void buy(View& v, int i, float price);
  // The browse buttons stop at the ends of the catalogue.
  static void next(View& v);
  static void previous(View& v);
  // The per-frame step: ownership to the store, the buttons and previews as the state says.
  static void step(View& v, Seen& seen, const vg::World& world, vg::Log& log, BrowseCursorCheck& check);
};

}  // namespace game
