#pragma once
// A line drawn through points in world coordinates, with a width along its length, lying
// flat in its object's own plane when aligned to the object's z axis. Disabling it hides
// the line and keeps its points.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/render/Rendering.h"

namespace vg {

// A width along a line: keys of (time 0..1 along the line, width), kept sorted by time.
struct WidthCurve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;
  // The width at `time`, linear between keys, held beyond the ends; 1 without keys.
  float evaluate(float time) const;
};

enum class LineAlignment { View, TransformZ };

class LineRenderer : public Component {
  VG_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> points;
  WidthCurve widthCurve;
  Ref<Material> material;
  int cornerVertices = 0;
  int endCapVertices = 0;
  LineAlignment alignment = LineAlignment::View;
  bool castShadows = true;
  bool receiveShadows = true;
  bool useWorldSpace = true;

  void fields(FieldVisitor& v) override {
    v.field("points", points);
    v.field("material", material, Optional);
    VG_FIELDS(v, cornerVertices, endCapVertices);
  }
  int positionCount() const { return static_cast<int>(points.size()); }
  // Keeps the first points, adds points at the origin.
  void setPositionCount(int n) { points.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) points[static_cast<std::size_t>(i)] = p;
  }
  float widthAt(float time) const { return widthCurve.evaluate(time); }
};

}  // namespace vg
