#include "game/platform/render/MeshBuilder.h"

#include <cmath>
#include <functional>
#include <utility>

namespace vg {

namespace {

constexpr float kPi = 3.14159265358979f;

std::uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void addQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A surface of revolution about y: `profile(t)` gives (radius, height) for t in [0, 1] from
// the bottom to the top, `rings` steps; normals from the profile's slope.
MeshData lathe(int sides, int rings, const std::function<Vec2(float)>& profile) {
  MeshData m;
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rings);
    const Vec2 p = profile(t);
    const float dt = 1e-3f;
    const Vec2 a = profile(std::max(0.0f, t - dt)), b = profile(std::min(1.0f, t + dt));
    // The outward normal in the profile's plane is the slope turned a quarter.
    float nr = b.y - a.y, ny = -(b.x - a.x);
    const float len = std::sqrt(nr * nr + ny * ny);
    if (len > 1e-6f) nr /= len, ny /= len;
    for (int s = 0; s <= sides; ++s) {
      const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
      const float cx = std::sin(angle), cz = std::cos(angle);
      addVertex(m, {cx * p.x, p.y, cz * p.x}, {cx * nr, ny, cz * nr},
                {static_cast<float>(s) / static_cast<float>(sides), t});
    }
  }
  const auto row = static_cast<std::uint32_t>(sides + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < sides; ++s) {
      const std::uint32_t i = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      addQuad(m, i, i + 1, i + row + 1, i + row);
    }
  return m;
}

// A flat round cap at height y facing up or down.
void addDisc(MeshData& m, int sides, float y, bool up) {
  const Vec3 n{0, up ? 1.0f : -1.0f, 0};
  const std::uint32_t centre = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
  for (int s = 0; s <= sides; ++s) {
    const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
    addVertex(m, {0.5f * std::sin(angle), y, 0.5f * std::cos(angle)}, n,
              {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
  }
  for (int s = 0; s < sides; ++s) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(s), b = a + 1;
    if (up) m.indices.insert(m.indices.end(), {centre, a, b});
    else m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

}  // namespace

void MeshData::append(const MeshData& other, Vec3 offset, Vec3 scale) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (MeshVertex v : other.vertices) {
    v.position = {v.position.x * scale.x + offset.x, v.position.y * scale.y + offset.y, v.position.z * scale.z + offset.z};
    // Normals go through the inverse scale so they stay square to stretched faces.
    v.normal = Vec3{v.normal.x / scale.x, v.normal.y / scale.y, v.normal.z / scale.z}.normalized();
    vertices.push_back(v);
  }
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

MeshData boxMesh() {
  MeshData m;
  // Each face: its normal and two axes along it, so its corners come out counter-clockwise.
  struct Face {
    Vec3 n, u, v;
  };
  static constexpr Face kFaces[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : kFaces) {
    std::uint32_t corner[4];
    static constexpr float kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int c = 0; c < 4; ++c) {
      const float su = kSigns[c][0] * 0.5f, sv = kSigns[c][1] * 0.5f;
      const Vec3 p = f.n * 0.5f + f.u * su + f.v * sv + Vec3{0, 0.5f, 0};
      corner[c] = addVertex(m, p, f.n, {su + 0.5f, sv + 0.5f});
    }
    addQuad(m, corner[0], corner[1], corner[2], corner[3]);
  }
  return m;
}

MeshData planeMesh() {
  MeshData m;
  const Vec3 up{0, 1, 0};
  addQuad(m, addVertex(m, {-0.5f, 0, 0.5f}, up, {0, 0}), addVertex(m, {0.5f, 0, 0.5f}, up, {1, 0}),
          addVertex(m, {0.5f, 0, -0.5f}, up, {1, 1}), addVertex(m, {-0.5f, 0, -0.5f}, up, {0, 1}));
  return m;
}

MeshData cylinderMesh(int sides) {
  MeshData m = lathe(sides, 1, [](float t) { return Vec2{0.5f, t}; });
  addDisc(m, sides, 1, true);
  addDisc(m, sides, 0, false);
  return m;
}

MeshData sphereMesh(int sides, int rings) {
  return lathe(sides, rings, [](float t) {
    const float a = kPi * (t - 0.5f);
    return Vec2{0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
  });
}

MeshData capsuleMesh(int sides, int rings) {
  // Two metres tall like the character's capsule: a half sphere, a straight part and a half
  // sphere, one metre across before scaling.
  const int all = 2 * rings + 1;
  return lathe(sides, all, [rings, all](float t) {
    const float step = t * static_cast<float>(all);
    if (step <= static_cast<float>(rings)) {
      const float a = kPi * 0.5f * (step / static_cast<float>(rings) - 1);
      return Vec2{0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
    }
    if (step <= static_cast<float>(rings + 1)) return Vec2{0.5f, 0.5f + (step - static_cast<float>(rings))};
    const float a = kPi * 0.5f * ((step - static_cast<float>(rings + 1)) / static_cast<float>(rings));
    return Vec2{0.5f * std::cos(a), 1.5f + 0.5f * std::sin(a)};
  });
}

MeshData wheelMesh(int sides) {
  // The cylinder laid on its side: y becomes x, centred on the hub.
  MeshData m = cylinderMesh(sides);
  for (MeshVertex& v : m.vertices) {
    v.position = {v.position.y - 0.5f, v.position.x, v.position.z};
    v.normal = {v.normal.y, v.normal.x, v.normal.z};
  }
  // Swapping two axes mirrors the mesh: turn every triangle back to face outwards.
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
  return m;
}

MeshData carMesh() {
  MeshData m;
  const MeshData box = boxMesh();
  m.append(box, {0, 0.25f, 0}, {1.8f, 0.65f, 4.4f});     // the body over the wheels
  m.append(box, {0, 0.9f, -0.3f}, {1.55f, 0.55f, 2.2f});  // the cab, a little to the back
  return m;
}

MeshData personMesh() {
  MeshData m;
  m.append(capsuleMesh(), {}, {0.45f, 0.75f, 0.35f});                   // the body, 1.5 m
  m.append(sphereMesh(), {0, 1.45f, 0}, {0.32f, 0.32f, 0.32f});         // the head
  return m;
}

MeshData primitiveMesh(std::string_view name) {
  using Builder = MeshData (*)();
  static const std::pair<std::string_view, Builder> kBuilders[] = {
      {"box", boxMesh},
      {"plane", planeMesh},
      {"cylinder", [] { return cylinderMesh(); }},
      {"sphere", [] { return sphereMesh(); }},
      {"capsule", [] { return capsuleMesh(); }},
      {"wheel", [] { return wheelMesh(); }},
      {"car", carMesh},
      {"person", personMesh},
  };
  for (const auto& [n, build] : kBuilders)
    if (n == name) return build();
  return {};
}

MeshData roadStripMesh(const std::vector<RoadStretch>& stretches, float width, float lift) {
  MeshData m;
  const float half = width * 0.5f;
  const Vec3 up{0, 1, 0};
  MeshData patch = lathe(12, 1, [](float t) { return Vec2{0.5f * t, 0}; });
  // The patches carry no markings: their u is -1 so the road's look leaves them plain.
  for (MeshVertex& v : patch.vertices) {
    v.normal = up;
    v.uv = {-1, -1};
  }
  // The lathe's rings face down when the radius grows outwards: turn them up.
  for (std::size_t i = 0; i + 2 < patch.indices.size(); i += 3) std::swap(patch.indices[i + 1], patch.indices[i + 2]);
  for (const RoadStretch& s : stretches) {
    Vec3 along = s.to - s.from;
    along.y = 0;
    const float length = along.length();
    if (length < 1e-3f) continue;
    along = along * (1 / length);
    const Vec3 side{along.z, 0, -along.x};
    const Vec3 a = s.from + Vec3{0, lift, 0}, b = s.to + Vec3{0, lift, 0};
    addQuad(m, addVertex(m, a - side * half, up, {0, 0}), addVertex(m, b - side * half, up, {0, length}),
            addVertex(m, b + side * half, up, {1, length}), addVertex(m, a + side * half, up, {1, 0}));
    for (const Vec3& end : {a, b}) m.append(patch, end - Vec3{0, 0.002f, 0}, {width, 1, width});
  }
  return m;
}

}  // namespace vg
