/*
 * Names the widgets' settings to a FieldVisitor, lets only a live, interactable button fire its
 * event, and passes slider values through one constraining step.
 */
#include "game/platform/ui/Widgets.h"

#include <cmath>

namespace vg {

void RectTransform::fields(FieldVisitor& v) {
  VG_FIELDS(v, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

bool Button::press() {
  if (!isActiveAndEnabled() || !interactable) return false;
  onClick.invoke();
  return true;
}

void Text::fields(FieldVisitor& v) {
  VG_FIELDS(v, text, fontSize, color);
  v.field("alignment", alignment, kAlignments);
}

void Image::fields(FieldVisitor& v) {
  VG_FIELDS(v, color, fillAmount);
  v.field("fillMethod", fillMethod, kFillMethods);
  v.field("fillOrigin", fillOrigin, kFillOrigins);
  VG_FIELDS(v, sprite, raycastTarget);
}

void Slider::fields(FieldVisitor& v) {
  VG_FIELDS(v, minValue, maxValue, wholeNumbers, interactable);
  v.field("value", value_);
  v.field("onValueChanged", onValueChanged);
  value_ = constrained(value_);  // a scene's value outside [minValue, maxValue] is brought in
}

// The smaller limit serves as the lower bound, so a range written backwards (minValue 10, maxValue
// 0) still clamps to 0 through 10.
float Slider::constrained(float v) const {
  float c = clamp(v, std::fmin(minValue, maxValue), std::fmax(minValue, maxValue));
  if (wholeNumbers) c = std::round(c);
  return c;
}

void Slider::setValue(float v) {
  const float c = constrained(v);
  // Compared after constraining: a 0 to 1 slider already at 1 that is set to 5 gets 1 again and
  // tells nobody.
  if (c == value_) return;
  value_ = c;
  onValueChanged.invoke();
}

void Slider::setValueWithoutNotify(float v) { value_ = constrained(v); }

}  // namespace vg
