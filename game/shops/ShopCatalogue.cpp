#include "game/shops/ShopCatalogue.h"

#include <algorithm>
#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/state/DataGame.h"

namespace game {
namespace {

void show(const std::vector<vg::ObjectRef>& list, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(list.size()) && list[i]) list[i]->setActive(on);
}
void hideDisplay(ShopCatalogue::View& v, int i) {
  if (i < static_cast<int>(v.displays.size()) && *v.displays[i]) (*v.displays[i])->setEnabled(false);
}
int last(const ShopCatalogue::View& v) {
  // The catalogue's own length bounds a scene's highest index that is set too high.
  return std::min(static_cast<int>(std::lround(v.highest)), static_cast<int>(v.owned.size()) - 1);
}

}  // namespace

void ShopCatalogue::buy(View& v, int i, float price) {
  if (v.owned[i] == 1) return;
  if (DataGame::Result < price) {
    if (v.notice) v.notice->setActive(true);
    return;
  }
  show(v.choose, i, true);
  hideDisplay(v, i);
  v.owned[i] = 1;
  v.store.setFloat(v.keys[i], v.owned[i]);
  DataGame::Result -= price;
}

void ShopCatalogue::next(View& v) {
  if (v.index < 0) v.index = 0;
  else if (v.index < last(v)) ++v.index;
}
void ShopCatalogue::previous(View& v) {
  // From outside the catalogue (a stale stored index) back to its last item.
  if (v.index > last(v)) v.index = last(v);
  else if (v.index > 0) --v.index;
}

namespace {

// Whether the family's state differs from what the last step saw (a not-a-number always does).
template <class T, class S>
bool differs(const std::vector<T>& seen, const S& now) {
  if (seen.size() != now.size()) return true;
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (!(seen[i] == now[i])) return true;
  return false;
}

}  // namespace

void ShopCatalogue::step(View& v, Seen& seen, const vg::World& world, vg::Log& log, BrowseCursorCheck& check) {
  const int n = static_cast<int>(v.owned.size());
  const bool ownedChanged = differs(seen.owned, v.owned);
  // 1. Ownership reaches the store: when it changed, or when the store did (a write of the
  // same key elsewhere is put right, as writing it every frame would).
  if (ownedChanged || seen.stored != v.store.changes()) {
    for (int i = 0; i < n; ++i) v.store.setFloat(v.keys[i], v.owned[i]);
    seen.stored = v.store.changes();
    seen.owned.assign(v.owned.begin(), v.owned.end());
  }
  // The rest sets objects from the state; while neither moved, they are still as it set them.
  if (!ownedChanged && seen.state == world.stateVersion() && seen.index == v.index && seen.highest == v.highest &&
      !differs(seen.flags, v.flags))
    return;
  // 2. Only the browsed item's preview; an index outside the catalogue shows none.
  const bool inRange = check.inRange(v.index, n, log, v.shop, "items");
  // The browsed one is left on rather than switched off and on again.
  const vg::GameObject* browsed = inRange && v.index < static_cast<int>(v.previews.size()) ? v.previews[v.index].get() : nullptr;
  for (const vg::ObjectRef& p : v.previews)
    if (p && p.get() != browsed) p->setActive(false);
  if (inRange) show(v.previews, v.index, true);
  // 3. An owned value of exactly 1 is an ownership.
  for (int i = 0; i < n; ++i)
    if (v.owned[i] == 1) v.flags[i] = true;
  // 4. No previous button at the first item, no next button at the last.
  v.previous->setActive(v.index > 0);
  v.next->setActive(v.index < last(v));
  // 5. The browsed item's buy button only.
  for (int i = 0; i < n; ++i) show(v.buy, i, inRange && i == v.index);
  // 6. Owned items: no buy button, their choose button, no display model.
  for (int i = 0; i < n; ++i) {
    if (!v.flags[i]) continue;
    show(v.buy, i, false);
    show(v.choose, i, true);
    hideDisplay(v, i);
  }
  seen.index = v.index;
  seen.highest = v.highest;
  seen.flags.assign(v.flags.begin(), v.flags.end());
  seen.state = world.stateVersion();
}

}  // namespace game
