#pragma once
// What the game asks of rendering: materials with a shader, a main texture, a colour, how
// metallic and smooth they are and when they are drawn; renderers of primitive meshes that
// can be hidden; lights, reflection probes, and the scene-wide sky, fog and ambient light.
// Textures, cube maps and shaders are named assets ("pneu_limpo", "Standard"); a material's
// texture is one of TextureCatalog's, which the front end paints at start. Headless nothing
// of this is drawn.
// Materials are components on objects under the scene's asset holder, so fields refer to
// them like to any other component.
#include <string>
#include <string_view>

#include "game/platform/Component.h"
#include "game/platform/render/TextureCatalog.h"

namespace vg {

// The shaders the front end knows how to draw.
bool isKnownShader(std::string_view name);

class Material : public Component {
  VG_COMPONENT(Material)
 public:
  std::string shader = "Standard";
  std::string mainTexture;
  Color color{1, 1, 1, 1};
  float metallic = 0;      // 0 … 1
  float smoothness = 0.5f; // 0 … 1: how tight the highlight is
  // Drawn in this order: opaque bodies first (2000), see-through ones (3000 and up) after.
  int renderQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  void fields(FieldVisitor& v) override {
    v.field("shader", shader);
    v.field("mainTexture", mainTexture, kTextures);
    VG_FIELDS(v, color, metallic, smoothness, renderQueue);
  }
  bool transparent() const { return renderQueue >= kTransparentQueue || color.a < 0.99f; }
  void awake() override;
};

// A drawn body: a primitive mesh, one metre across, scaled by its object, in a material.
// "car", "wheel" and "person" are the kits' bodies made of primitives; the roads are drawn
// from the road network itself. A static body never moves (the front end may keep it
// combined with others). Disabling it hides the body.
class Renderer : public Component {
  VG_COMPONENT(Renderer)
 public:
  static constexpr const char* kMeshes[] = {"box", "cylinder", "capsule", "plane", "sphere", "car", "wheel", "person"};
  std::string mesh = "box";  // one of kMeshes
  Ref<Material> material;
  bool isStatic = false;
  bool castShadows = true;
  void fields(FieldVisitor& v) override {
    v.field("mesh", mesh, kMeshes);
    v.field("material", material, Optional);
    v.field("static", isStatic);
    v.field("castShadows", castShadows);
  }
};

// A light: the sun and the sky's fill lights shine along their object's forward axis from
// afar ("directional"); a lamp lights what is within its range around it ("point"), a
// headlight only ahead of it, within its spot angle ("spot").
class Light : public Component {
  VG_COMPONENT(Light)
 public:
  static constexpr const char* kTypes[] = {"point", "spot", "directional"};
  std::string type = "point";  // one of kTypes
  float intensity = 1;
  Color color{1, 1, 1, 1};
  float range = 10;      // metres, for a point or spot light
  float spotAngle = 60;  // degrees across the cone of a spot light
  static constexpr const char* kShadowModes[] = {"none", "hard", "soft"};
  std::string shadows = "soft";  // one of kShadowModes
  void fields(FieldVisitor& v) override {
    v.field("lightType", type, kTypes);
    VG_FIELDS(v, intensity, color, range, spotAngle);
    v.field("shadows", shadows, kShadowModes);
  }
  bool directional() const { return type == "directional"; }
};

class ReflectionProbe : public Component {
  VG_COMPONENT(ReflectionProbe)
 public:
  std::string bakedTexture;  // a cube map
  void fields(FieldVisitor& v) override { v.field("bakedTexture", bakedTexture, kCubeMaps); }
};

// The scene-wide look: sky, fog and ambient light.
struct RenderSettings {
  Ref<Material> skybox;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  std::string fogMode = "exponential";  // "linear", "exponential", "exponential squared"
  float fogDensity = 0.002f;
  bool fog = true;
  Color ambientLight{0.5f, 0.5f, 0.5f, 0};

  // Under the names scripts and the inspector use.
  void fields(FieldVisitor& v) {
    VG_FIELDS(v, skybox, fogColor, fogMode, fogDensity, fog, ambientLight);
  }
};

}  // namespace vg
