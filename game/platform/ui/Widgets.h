#pragma once
// User-interface widgets as data. The front end draws them; headless, a script presses them.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/Event.h"

namespace vg {

// The root of a screen-space canvas; its children are laid out by their RectTransforms.
class Canvas : public Component {
  VG_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
  void fields(FieldVisitor& v) override { v.field("sortingOrder", sortingOrder); }
};

// An anchored rectangle, in reference pixels of a 1280 x 720 screen.
class RectTransform : public Component {
  VG_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 30};
  void fields(FieldVisitor& v) override;
};

class Button : public Component {
  VG_COMPONENT(Button)
 public:
  bool interactable = true;
  Event onClick;
  void fields(FieldVisitor& v) override { VG_FIELDS(v, interactable, onClick); }
  // What a press does: nothing unless the button is live and interactable. Returns whether
  // it was pressed.
  bool press();
};

class Text : public Component {
  VG_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 14;
  Color color{1, 1, 1, 1};
  static constexpr const char* kAlignments[] = {"left", "center", "right"};
  std::string alignment = "center";  // one of kAlignments
  void fields(FieldVisitor& v) override;
};

class Image : public Component {
  VG_COMPONENT(Image)
 public:
  Color color{1, 1, 1, 1};
  // How much of the image shows, from 0 to 1: the part across (horizontal) or up (vertical)
  // from its origin, the start being the left or bottom end and the end the right or top.
  float fillAmount = 1;
  static constexpr const char* kFillMethods[] = {"horizontal", "vertical"};
  std::string fillMethod = "horizontal";  // one of kFillMethods
  static constexpr const char* kFillOrigins[] = {"start", "end"};
  std::string fillOrigin = "start";  // one of kFillOrigins
  std::string sprite;  // an image under assets/, or empty for a plain rectangle
  bool raycastTarget = true;
  void fields(FieldVisitor& v) override;
};

class Slider : public Component {
  VG_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // A slider the player cannot move (a gauge) shows only through its own images.
  bool interactable = true;
  // Called with the new value when it changes; code reads value() in its listener.
  Event onValueChanged;
  void fields(FieldVisitor& v) override;
  float value() const { return value_; }
  // Kept in [minValue, maxValue] (rounded with wholeNumbers); tells the listeners on change.
  void setValue(float v);
  // Sets the value without telling anyone.
  void setValueWithoutNotify(float v);

 private:
  float constrained(float v) const;
  float value_ = 0;
};

}  // namespace vg
