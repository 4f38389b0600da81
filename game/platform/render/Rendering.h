#pragma once
// What the game asks of rendering: materials with a shader and a main texture, renderers
// that can be hidden, lights, reflection probes, and the scene-wide sky, fog and ambient
// light. Textures, cube maps and shaders are named assets ("pneu_limpo", "Standard").
// Materials are components on objects under the scene's asset holder, so fields refer to
// them like to any other component.
#include <string>
#include <string_view>

#include "game/platform/Component.h"

namespace vg {

// The shaders the front end knows how to draw.
bool isKnownShader(std::string_view name);

class Material : public Component {
  VG_COMPONENT(Material)
 public:
  std::string shader = "Standard";
  std::string mainTexture;
  Color color{1, 1, 1, 1};
  float metallic = 0;    // 0 … 1
  float smoothness = 0;  // 0 … 1, the gloss
  void fields(FieldVisitor& v) override { VG_FIELDS(v, shader, mainTexture, color, metallic, smoothness); }
  void awake() override;
};

// A drawn body: a mesh (by name) in a material. Disabling it hides the body.
class Renderer : public Component {
  VG_COMPONENT(Renderer)
 public:
  std::string mesh = "box";
  Ref<Material> material;
  void fields(FieldVisitor& v) override {
    v.field("mesh", mesh);
    v.field("material", material, Optional);
  }
};

class Light : public Component {
  VG_COMPONENT(Light)
 public:
  float intensity = 1;
  Color color{1, 1, 1, 1};
  static constexpr const char* kShadowModes[] = {"none", "hard", "soft"};
  std::string shadows = "soft";  // one of kShadowModes
  void fields(FieldVisitor& v) override {
    VG_FIELDS(v, intensity, color);
    v.field("shadows", shadows, kShadowModes);
  }
};

class ReflectionProbe : public Component {
  VG_COMPONENT(ReflectionProbe)
 public:
  std::string bakedTexture;  // a cube map
  void fields(FieldVisitor& v) override { v.field("bakedTexture", bakedTexture); }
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
