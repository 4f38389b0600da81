/*
 * Turns a list of laid-out widgets into a list of layout faults. shownWidgets first drops what has
 * no area, shows nothing and takes no input, or lies under a near-opaque panel; layoutFaults then
 * tests each survivor against the screen and each pair against one another. The items must come in
 * draw order, because a later entry is taken to lie over an earlier one. Shown widgets point into
 * the caller's vector and faults point at its objects, so both must outlive their use.
 */
#include "game/platform/ui/LayoutCheck.h"

#include <algorithm>
#include <sstream>

#include "game/platform/GameObject.h"

namespace vg {

namespace {

// The font's advance for capitals and digits is about 0.62 of its size and its line 1.17.
constexpr float kAdvancePerEm = 0.62f, kLinePerEm = 1.17f;
// A panel at least this opaque hides what is under it.
constexpr float kHidingAlpha = 0.8f;
// Rects that touch by less than a pixel do not overlap; a widget may poke this far out.
constexpr float kSlack = 0.5f;

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, so an accented letter
// stored in two bytes counts as one character.
std::size_t codepoints(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The shared span must exceed the slack on both axes: rects that share 0.4 of a pixel across do
// not overlap, however much they share down.
bool overlap(const PixelRect& a, const PixelRect& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
         std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kSlack;
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack && inner.right <= outer.right + kSlack &&
         inner.bottom <= outer.bottom + kSlack;
}

// True for an object with itself, its ancestors and its descendants; siblings are not related.
bool related(const GameObject* a, const GameObject* b) {
  for (const GameObject* o = a; o; o = o->parent())
    if (o == b) return true;
  for (const GameObject* o = b; o; o = o->parent())
    if (o == a) return true;
  return false;
}

bool takesPlayerInput(const WidgetItem& i) { return i.takesButtonClicks() || i.slider || i.joystick; }
bool showsText(const WidgetItem& i) { return i.text && !i.text->text.empty() && i.text->color.a > 0.05f; }

// Whether an item drawn later, a near-opaque panel that takes clicks, lies over all of `i`.
bool hidden(const std::vector<WidgetItem>& items, std::size_t i, const PixelRect& box) {
  for (std::size_t j = i + 1; j < items.size(); ++j) {
    const WidgetItem& over = items[j];
    if (!over.image || !over.image->raycastTarget || over.image->color.a < kHidingAlpha) continue;
    // A panel's own contents and its ancestors are not hidden by it, so a button's background
    // image does not remove the button.
    if (related(over.object, items[i].object)) continue;
    if (inside(box, over.rect)) return true;
  }
  return false;
}

}  // namespace

// The width is estimated from the character count, as one line without wrapping. At font size 20
// and scale 1, four characters take 4 x 20 x 0.62 = 49.6 pixels; centred in a rect 100 wide they
// start 25.2 from its left edge. Text longer than its rect pokes out of it.
PixelRect textInk(const WidgetItem& item) {
  if (!item.text) return {};
  const float size = static_cast<float>(std::max(item.text->fontSize, 1)) * item.scale;
  const float width = static_cast<float>(codepoints(item.text->text)) * size * kAdvancePerEm;
  const float height = size * kLinePerEm;
  const PixelRect& r = item.rect;
  float left = r.left + (r.right - r.left - width) * 0.5f;
  if (item.text->alignment == "left")
    left = r.left;
  else if (item.text->alignment == "right")
    left = r.right - width;
  const float top = r.top + (r.bottom - r.top - height) * 0.5f;
  return {left, top, left + width, top + height};
}

std::string LayoutFault::what() const {
  std::ostringstream s;
  const std::string a = first ? first->path() : "(none)", b = second ? second->path() : "(none)";
  switch (kind) {
    case Kind::ButtonsOverlap: s << b << " lies over " << a << ": both take clicks there"; break;
    case Kind::TextsOverlap: s << "the text of " << b << " is drawn over the text of " << a; break;
    case Kind::OffScreen: s << a << " is not wholly on the screen"; break;
  }
  return s.str();
}

std::vector<ShownWidget> shownWidgets(const std::vector<WidgetItem>& items) {
  std::vector<ShownWidget> shown;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const WidgetItem& it = items[i];
    if (it.rect.empty()) continue;
    const bool input = takesPlayerInput(it), text = showsText(it);
    const bool image = it.image && it.image->color.a > 0.05f && it.image->fillAmount > 0;
    if (!input && !text && !image) continue;
    // The whole rect must be covered by a single later panel; two panels that cover half each
    // leave the widget shown.
    if (hidden(items, i, it.rect)) continue;
    shown.push_back({&it, input, text});
  }
  return shown;
}

bool rectsOverlap(const PixelRect& a, const PixelRect& b) { return overlap(a, b); }
bool rectInside(const PixelRect& inner, const PixelRect& outer) { return inside(inner, outer); }

std::vector<LayoutFault> layoutFaults(const std::vector<WidgetItem>& items, float screenWidth, float screenHeight) {
  std::vector<LayoutFault> faults;
  const PixelRect screen{0, 0, screenWidth, screenHeight};
  // What the player sees and can press: the items not hidden under a panel.
  const std::vector<ShownWidget> shown = shownWidgets(items);
  for (const ShownWidget& s : shown) {
    const WidgetItem& it = *s.item;
    // A widget out of the screen is told once, not again for each thing in it.
    const bool outerOut = std::none_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
      // The flag is true while no relative has been reported yet, and it is the condition for
      // reporting this one.
      return f.kind == LayoutFault::Kind::OffScreen && related(f.first, it.object);
    });
    // The ink is tested besides the rect, since long text can leave the screen while its rect
    // stays inside.
    if (outerOut && (!inside(it.rect, screen) || (s.text && !inside(textInk(it), screen))))
      faults.push_back({LayoutFault::Kind::OffScreen, it.object, nullptr});
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      // Here b comes later in draw order than a, which is why the fault's words put the second
      // widget over the first.
      const ShownWidget &a = shown[i], &b = shown[j];
      if (related(a.item->object, b.item->object)) continue;
      if (a.input && b.input && overlap(a.item->rect, b.item->rect))
        faults.push_back({LayoutFault::Kind::ButtonsOverlap, a.item->object, b.item->object});
      // Not an alternative to the test above: one pair can yield both faults.
      if (a.text && b.text && overlap(textInk(*a.item), textInk(*b.item)))
        faults.push_back({LayoutFault::Kind::TextsOverlap, a.item->object, b.item->object});
    }
  return faults;
}

}  // namespace vg
