#include "app/window/view3d/CityView.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "app/window/RoadDrawing.h"
#include "app/window/SkyDrawing.h"
#include "app/window/view3d/CopySet.h"
#include "app/window/view3d/GlMesh.h"
#include "app/window/view3d/GlProgram.h"
#include "app/window/view3d/LampSet.h"
#include "app/window/view3d/LitPrograms.h"
#include "app/window/view3d/RuntimeTextures.h"
#include "app/window/view3d/Shaders.h"
#include "game/platform/render/CombinedMesh.h"
#include "game/platform/render/InstancedMesh.h"
#include "game/platform/Physics.h"
#include "game/platform/Services.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/LineRenderer.h"
#include "game/platform/render/MeshBuilder.h"
#include "game/platform/sky/SkyClock.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

namespace {

constexpr float kRoadWidth = 9;        // metres: two lanes
constexpr float kRouteWidth = 1.0f;    // metres: the GPS route's stripe at most
constexpr float kRouteLift = 0.06f;    // metres over the ground; the asphalt lies at 0.02
constexpr float kGroundSize = 4000;    // metres a side
constexpr float kFarPlane = 900;
constexpr float kDrawDistance = 600;   // bodies farther than this are not drawn
constexpr float kWheelRadius = 0.35f;
constexpr int kRainDrops = 3000;
constexpr glm::vec4 kGroundColour{0.36f, 0.45f, 0.3f, 1};
constexpr glm::vec4 kTyreColour{0.08f, 0.08f, 0.09f, 1};
// Where a car without wheels of its own gets them: x, z from its middle, at hub height.
constexpr std::array<std::array<float, 2>, 4> kWheelPlaces{{{-0.78f, 1.4f}, {0.78f, 1.4f}, {-0.78f, -1.4f}, {0.78f, -1.4f}}};
// A person inside a vehicle sits: drawn this much of their standing height.
constexpr float kSeatedHeight = 0.45f;

glm::vec3 gl(vg::Vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 rgb(vg::Color c) { return {c.r, c.g, c.b}; }

glm::mat4 worldMatrix(const vg::Transform& t) {
  const vg::Quat q = t.rotation();
  return glm::translate(glm::mat4(1), gl(t.position())) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) *
         glm::scale(glm::mat4(1), gl(t.lossyScale()));
}

bool live(const vg::GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

// A colour of its own for each building, from where it stands, among wall tones.
glm::vec4 wallColour(vg::Vec3 at) {
  static constexpr glm::vec3 kWalls[] = {{0.78f, 0.74f, 0.66f}, {0.7f, 0.62f, 0.55f}, {0.62f, 0.66f, 0.7f},
                                         {0.82f, 0.8f, 0.76f},  {0.66f, 0.58f, 0.5f}};
  const auto h = static_cast<unsigned>(std::fabs(at.x * 7.0f + at.z * 13.0f));
  return glm::vec4(kWalls[h % std::size(kWalls)], 1);
}

struct DrawItem {
  const GlMesh* mesh;
  glm::mat4 model;
  glm::vec4 colour;
  GLuint texture = 0;
  int mode = shaders::kLit;
  float metallic = 0, smoothness = 0.3f;
  bool castsShadow = true;
  int queue = 2000;
  unsigned lampMask = 0;   // which of the frame's lamps light it
  // A body in world coordinates already (a combined mesh, drawn whole, its `model` the
  // identity): the box round it stands for where it is, for the shadow map's reach and the
  // lamps that reach it.
  bool inWorld = false;
  glm::vec3 low{0}, high{0};
  // Copies of the mesh drawn by instancing, each with its own matrices, in place of `model`:
  // in the lit pass `count` of the batch's from `first` on, into the shadow map its first
  // `shadowCount`.
  CopySet* copies = nullptr;
  int first = 0, count = 0, shadowCount = 0;
};

// A sphere holding a body of the unit meshes under its model matrix.
float reachOf(const glm::mat4& model) {
  const float x = glm::length(glm::vec3(model[0])), y = glm::length(glm::vec3(model[1])), z = glm::length(glm::vec3(model[2]));
  return 0.75f * std::sqrt(x * x + y * y + z * z);
}

}  // namespace

struct CityView::Gpu {
  explicit Gpu(vg::Log& log)
      : depth("depth", shaders::vertexSource(shaders::kDepthVertex, false).c_str(), shaders::kDepthFragment),
        depthInstanced("depth", shaders::vertexSource(shaders::kDepthVertex, true).c_str(), shaders::kDepthFragment),
        sky("sky", shaders::kSkyVertex, shaders::kSkyFragment),
        rain("rain", shaders::kRainVertex, shaders::kRainFragment),
        textures(log) {
    for (const char* name : vg::Renderer::kMeshes) meshes.emplace(name, std::make_unique<GlMesh>(vg::primitiveMesh(name)));
    vg::MeshData ground = vg::planeMesh();
    for (auto& v : ground.vertices) v.position = v.position * kGroundSize;
    groundMesh.upload(ground);
    glGenVertexArrays(1, &emptyVao);
    // The rain: two ends per drop, each drop at a fixed scatter in the unit box.
    std::vector<float> drops;
    for (int i = 0; i < kRainDrops; ++i) {
      auto scatter = [i](unsigned salt) {
        unsigned h = static_cast<unsigned>(i) * 2654435761u ^ salt * 40503u;
        h ^= h >> 15;
        h *= 2246822519u;
        h ^= h >> 13;
        return static_cast<float>(h & 0xFFFFu) / 65535.0f;
      };
      const float x = scatter(1), y = scatter(2), z = scatter(3);
      for (float end : {0.0f, 1.0f}) drops.insert(drops.end(), {x, y, z, 0, 0, 0, end, 0});
    }
    glGenVertexArrays(1, &rainVao);
    glGenBuffers(1, &rainBuffer);
    glBindVertexArray(rainVao);
    glBindBuffer(GL_ARRAY_BUFFER, rainBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drops.size() * sizeof(float)), drops.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
  }
  ~Gpu() {
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &rainVao);
    glDeleteBuffers(1, &rainBuffer);
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
  }

  void ensureShadowMap(int size) {
    if (shadowTexture && size == shadowSize) return;
    if (!shadowTexture) {
      glGenTextures(1, &shadowTexture);
      glGenFramebuffers(1, &shadowFbo);
    }
    shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  const GlMesh* mesh(const std::string& name) const {
    auto it = meshes.find(name);
    return it == meshes.end() ? nullptr : it->second.get();
  }

  LitPrograms litPrograms;
  GlProgram depth, depthInstanced, sky, rain;
  LampSet lamps;
  RuntimeTextures textures;
  std::unordered_map<std::string, std::unique_ptr<GlMesh>> meshes;
  GlMesh groundMesh, roadMesh;
  struct Line {
    std::vector<vg::Vec3> points;
    float width = 0;
    glm::vec4 colour{0.1f, 0.55f, 0.95f, 1};
    GlMesh mesh;
  };
  std::deque<Line> lines;  // a deque: a GlMesh stays where it was made
  // The optimizer's combined meshes, uploaded once each; kept while they are drawn, and with
  // their size, so a new one where a gone one was is uploaded anew.
  struct Combined {
    std::unique_ptr<GlMesh> mesh;
    std::size_t vertices = 0;
    glm::vec3 low{0}, high{0};  // the box round it
  };
  std::unordered_map<const vg::CombinedMesh*, Combined> combined;
  // The optimizer's instanced meshes, kept while they are drawn.
  std::unordered_map<const vg::InstancedMesh*, std::unique_ptr<CopySet>> instanced;
  std::vector<CopyRun> runs;  // the frame's, kept for its memory
  const vg::WaypointGraph* roadsOf = nullptr;
  std::size_t roadsSize = 0;
  GLuint emptyVao = 0, rainVao = 0, rainBuffer = 0;
  GLuint shadowTexture = 0, shadowFbo = 0;
  int shadowSize = 0;
};

CityView::CityView(vg::Log& log) : log_(log) {
  if (epoxy_gl_version() < 33) throw std::runtime_error("the 3D view needs OpenGL 3.3");
  gpu_ = std::make_unique<Gpu>(log);
}

CityView::~CityView() = default;

bool CityView::project(vg::Vec3 world, float& x, float& y) const {
  const glm::vec4 clip = glm::make_mat4(viewProj_) * glm::vec4(gl(world), 1);
  if (clip.w <= 0.05f) return false;
  x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width_);
  y = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(height_);
  return true;
}

CityFrameStats CityView::draw(const vg::World& world, const vg::RenderSettings& render, double seconds, int width,
                              int height) {
  Gpu& g = *gpu_;
  CityFrameStats stats;
  g.textures.setAnisotropy(anisotropy);
  width_ = width;
  height_ = height;
  pose_ = viewPose(world);
  const SkyLook look = skyLook(world, render);

  // The camera. The world's x is to the right of its +z forward, the other way round from
  // OpenGL's: the view mirrors x, so faces seen from outside wind clockwise on the screen.
  const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
  const glm::vec3 eye = gl(pose_.eye);
  const glm::mat4 view =
      glm::lookAt(glm::vec3(mirror * glm::vec4(eye, 1)), glm::vec3(mirror * glm::vec4(eye + gl(pose_.forward), 1)),
                  glm::vec3(mirror * glm::vec4(gl(pose_.up), 0))) *
      mirror;
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const glm::mat4 projection = glm::perspective(glm::radians(pose_.fieldOfView), aspect, 0.3f, kFarPlane);
  const glm::mat4 viewProj = projection * view;
  std::memcpy(viewProj_, glm::value_ptr(viewProj), sizeof viewProj_);

  // The sun: its way from the clock, its colour and strength from its light.
  glm::vec3 sunDirection{-0.4f, -0.8f, 0.3f};
  glm::vec3 sunColour{1, 0.96f, 0.88f};
  bool sunShadows = shadows, sunSoft = false;
  const auto* sky = world.findObjectOfType<vg::SkyClock>();
  if (sky) {
    sunDirection = gl(sky->sunDirection());
    if (const vg::Light* sun = sky->sun.get()) {
      sunColour = rgb(sun->color) * (sun->enabled() ? sun->intensity : 0.0f);
      sunShadows = sunShadows && sun->shadows != "none";
      sunSoft = sun->shadows == "soft";
    }
  }
  sunDirection = glm::normalize(sunDirection);
  // By night the moon: a weak blue light along the same path.
  sunColour = glm::mix(sunColour, glm::vec3(0.12f, 0.14f, 0.22f), look.darkness);
  glm::vec3 ambient = rgb(render.ambientLight);
  // Clouds and rain take the sun's edge off.
  const float overcast = look.rain == vg::Rain::Heavy ? 0.45f : look.rain == vg::Rain::Light ? 0.25f : 0.0f;
  sunColour *= 1 - overcast;
  ambient = ambient * (1 - 0.6f * look.darkness);

  // What is drawn this frame.
  std::vector<DrawItem> items;
  LampSet& lamps = g.lamps;
  lamps.clear();
  const float drawDistance2 = kDrawDistance * kDrawDistance;
  auto nearEnough = [&](vg::Vec3 at, float radius) {
    const vg::Vec3 d = at - pose_.eye;
    if (d.x * d.x + d.y * d.y + d.z * d.z > drawDistance2) return false;
    return d.x * pose_.forward.x + d.y * pose_.forward.y + d.z * pose_.forward.z > -radius;
  };
  auto addBody = [&](const GlMesh* mesh, const glm::mat4& model, const vg::Material* material) {
    DrawItem item{mesh, model, glm::vec4(1)};
    if (material) {
      item.colour = {material->color.r, material->color.g, material->color.b, material->color.a};
      // A skin is a picture of the game's own; every other name is one of the view's.
      item.texture = vg::RuntimeTextures::isRuntime(material->mainTexture)
                         ? g.textures.picture(material->mainTexture, world.services().textures)
                         : g.textures.find(material->mainTexture);
      item.metallic = material->metallic;
      item.smoothness = material->smoothness;
      item.queue = material->transparent() ? std::max(material->renderQueue, vg::Material::kTransparentQueue)
                                           : material->renderQueue;
      if (material->shader.rfind("Unlit/", 0) == 0) item.mode = shaders::kUnlit;
    } else {
      item.colour = {0.8f, 0.8f, 0.8f, 1};
    }
    items.push_back(item);
    return &items.back();
  };
  auto addWheel = [&](const glm::mat4& hub, float spin, float steer, const vg::Material* tyre) {
    const glm::mat4 model = hub * glm::rotate(glm::mat4(1), glm::radians(steer), {0, 1, 0}) *
                            glm::rotate(glm::mat4(1), glm::radians(spin), {1, 0, 0});
    DrawItem* w = addBody(g.mesh("wheel"), model, tyre);
    if (!tyre) w->colour = kTyreColour;
  };

  std::unordered_map<const vg::GameObject*, WheelState> wheelsNow;
  std::vector<const vg::LineRenderer*> shownLines;
  decltype(g.combined) combinedNow;
  decltype(g.instanced) instancedNow;
  const glm::vec3 focus = gl(pose_.focus);
  const float shadowReach2 = (shadowReach * 1.2f) * (shadowReach * 1.2f);
  auto inShadowReach = [&](glm::vec3 at) {
    const glm::vec2 d(at.x - focus.x, at.z - focus.z);
    return glm::dot(d, d) <= shadowReach2;
  };
  // A combined body is in reach where the nearest point of its ground to the focus is.
  auto boxInShadowReach = [&](glm::vec3 low, glm::vec3 high) {
    return inShadowReach(glm::clamp(focus, low, high));
  };
  if (shownVersion_ != world.structureVersion() || shownWorld_ != &world) {
    // What could be drawn: the objects outside the canvases with a body, a light, a line or
    // a collider, or that are cars; found again only when objects or components come or go.
    shown_.clear();
    for (const auto& o : world.objects())
      if (!o->getComponentInParent<vg::Canvas>() &&
          (o->getComponent<vg::Renderer>() || o->getComponent<vg::Light>() || o->getComponent<vg::LineRenderer>() ||
           o->getComponent<vg::Collider>() || o->getComponent<vg::VehicleController>() ||
           o->getComponent<vg::CombinedMesh>() || o->getComponent<vg::InstancedMesh>() ||
           o->getComponent<vg::TrafficCar>()))
        shown_.push_back(o.get());
    shownVersion_ = world.structureVersion();
    shownWorld_ = &world;
  }
  for (const vg::GameObject* o : shown_) {
    if (!live(*o)) continue;
    const vg::Transform& t = o->transform();
    if (const auto* line = o->getComponent<vg::LineRenderer>(); line && line->enabled() && line->points.size() >= 2)
      shownLines.push_back(line);
    if (const auto* merged = o->getComponent<vg::CombinedMesh>(); merged && merged->enabled() && !merged->mesh.vertices.empty()) {
      auto found = g.combined.find(merged);
      Gpu::Combined entry;
      if (found != g.combined.end() && found->second.vertices == merged->mesh.vertices.size()) entry = std::move(found->second);
      else {
        entry = {std::make_unique<GlMesh>(merged->mesh), merged->mesh.vertices.size(), gl(merged->mesh.vertices[0].position),
                 gl(merged->mesh.vertices[0].position)};
        for (const vg::MeshVertex& v : merged->mesh.vertices) {
          entry.low = glm::min(entry.low, gl(v.position));
          entry.high = glm::max(entry.high, gl(v.position));
        }
      }
      DrawItem* item = addBody(entry.mesh.get(), glm::mat4(1), merged->material.get());  // in world coordinates already
      item->inWorld = true;
      item->low = entry.low;
      item->high = entry.high;
      combinedNow[merged] = std::move(entry);
    }
    if (const auto* copies = o->getComponent<vg::InstancedMesh>(); copies && copies->enabled() && !copies->instances.empty())
      if (const GlMesh* mesh = g.mesh(copies->mesh)) {
        auto found = g.instanced.find(copies);
        std::unique_ptr<CopySet> entry;
        if (found != g.instanced.end() && found->second->size() == copies->instances.size())
          entry = std::move(found->second);
        else
          entry = std::make_unique<CopySet>(*mesh, *copies);
        // Each copy is culled as its body drawn by itself would be: shown, near enough and
        // not behind the eye, and into the shadow map within its reach.
        const vg::Material* material = copies->material.get();
        const bool shadowed = copies->castShadows && copies->renderQueue < vg::Material::kTransparentQueue &&
                              !(material && material->transparent());
        entry->clearChosen();
        glm::vec3 nearest(0);
        float nearest2 = -1;
        for (std::size_t i = 0; i < copies->instances.size(); ++i) {
          const vg::MeshInstance& c = copies->instances[i];
          const vg::GameObject* source = c.source.get();
          if (!source || !live(*source) || !nearEnough(c.position, 10)) continue;
          entry->choose(static_cast<std::uint32_t>(i), shadowed && inShadowReach(gl(c.position)));
          const vg::Vec3 d = c.position - pose_.eye;
          if (const float d2 = d.x * d.x + d.y * d.y + d.z * d.z; nearest2 < 0 || d2 < nearest2) {
            nearest2 = d2;
            nearest = gl(c.position);
          }
        }
        if (!entry->nothingChosen()) {
          // Placed for the order of drawing only, by the copy nearest the eye.
          DrawItem* item = addBody(mesh, glm::translate(glm::mat4(1), nearest), material);
          item->copies = entry.get();
          item->castsShadow = entry->shadowCount() > 0;
        }
        instancedNow[copies] = std::move(entry);
      }
    for (const vg::Light* light : o->getComponents<vg::Light>()) {
      if (!light->enabled() || light->directional() || light->intensity <= 0) continue;
      // In daylight the lamps add nothing one would see: they cost nothing then.
      if (look.darkness < 0.2f) continue;
      const float cone = light->type == "spot" ? std::cos(glm::radians(light->spotAngle * 0.5f)) : -2.0f;
      const float strength = light->intensity * look.darkness;
      const bool spot = light->type == "spot";
      lamps.add({gl(t.position()), gl(t.forward()), rgb(light->color) * strength * (spot ? 2.5f : 1.0f), light->range,
                 cone});
      // In the dark a lamp's own bulb glows; a headlight is a pair either side of its place.
      if (look.darkness > 0.3f && nearEnough(t.position(), 2)) {
        const glm::vec4 glow(glm::min(rgb(light->color) * 1.2f, glm::vec3(1)), 1);
        const float size = spot ? 0.22f : 0.35f;
        static constexpr float kHeadlightSides[] = {-0.65f, 0.65f};
        for (int i = 0; i < (spot ? 2 : 1); ++i) {
          const float side = spot ? kHeadlightSides[i] : 0.0f;
          const glm::mat4 bulb = glm::translate(glm::mat4(1), gl(t.position() + t.right() * side)) *
                                 glm::scale(glm::mat4(1), glm::vec3(size)) * glm::translate(glm::mat4(1), {0, -0.5f, 0});
          DrawItem* b = addBody(g.mesh("sphere"), bulb, nullptr);
          b->colour = glow;
          b->mode = shaders::kUnlit;
          b->castsShadow = false;
        }
      }
    }
    const auto* body = o->getComponent<vg::Renderer>();
    const bool isCar = o->getComponent<vg::VehicleController>() || o->getComponent<vg::TrafficCar>();
    if (body && body->enabled() && nearEnough(t.position(), 10)) {
      const vg::Material* material = body->material.get();
      const glm::mat4 model = worldMatrix(t);
      if (body->mesh == "wheel" && o->parent()) {
        // A wheel of a car: it turns with the distance the car went, and the front ones steer.
        const vg::GameObject* car = o;
        while (car && !car->getComponent<vg::VehicleController>()) car = car->parent();
        const auto* controller = car ? car->getComponent<vg::VehicleController>() : nullptr;
        const float spin = car ? wheels_[car].spin : 0;
        const float steer = controller && t.localPosition().z > 0 ? controller->steerInput * controller->maxSteerAngle : 0;
        DrawItem* w = addBody(g.mesh("wheel"),
                              model * glm::rotate(glm::mat4(1), glm::radians(steer), {0, 1, 0}) *
                                  glm::rotate(glm::mat4(1), glm::radians(spin), {1, 0, 0}),
                              material);
        w->castsShadow = body->castShadows;
      } else {
        const bool seated = body->mesh == "person" && o->getComponentInParent<vg::VehicleController>();
        DrawItem* item = addBody(g.mesh(body->mesh),
                                 seated ? model * glm::scale(glm::mat4(1), {1, kSeatedHeight, 1}) : model, material);
        item->castsShadow = body->castShadows;
      }
    }
    if (isCar) {
      // The wheels turn by the way the car went since the last frame.
      WheelState state = wheels_.count(o) ? wheels_[o] : WheelState{};
      const vg::Vec3 moved = t.position() - state.last;
      const float along = state.seen ? moved.x * t.forward().x + moved.z * t.forward().z : 0;
      state.spin = std::fmod(state.spin + along / kWheelRadius * 57.2958f, 360.0f);
      state.last = t.position();
      state.seen = true;
      wheelsNow[o] = state;
      // A car without wheels of its own (the traffic's) gets four.
      bool ownWheels = false;
      for (const vg::GameObject* part : o->children())
        for (const vg::GameObject* w : part->children())
          if (const auto* r = w->getComponent<vg::Renderer>(); r && r->mesh == "wheel" && live(*w)) ownWheels = true;
      if (!ownWheels && body && body->enabled() && nearEnough(t.position(), 10)) {
        const auto* controller = o->getComponent<vg::VehicleController>();
        const vg::Quat q = t.rotation();
        const glm::mat4 frame = glm::translate(glm::mat4(1), gl(t.position())) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
        for (const auto& [x, z] : kWheelPlaces) {
          const float steer = controller && z > 0 ? controller->steerInput * controller->maxSteerAngle : 0;
          addWheel(frame * glm::translate(glm::mat4(1), {x, kWheelRadius, z}) *
                       glm::scale(glm::mat4(1), {0.24f, kWheelRadius * 2, kWheelRadius * 2}),
                   state.spin, steer, nullptr);
        }
      }
    }
    // The solid colliders that have no body of their own stand as buildings of their size.
    if (!body && !isCar && !o->getComponentInParent<vg::VehicleController>() && !o->getComponentInParent<vg::Character>())
      for (const vg::Collider* c : o->getComponents<vg::Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        const vg::Collider::Bounds b = c->worldBounds();
        const float bottom = std::max(b.min.y, 0.0f), top = std::max(b.max.y, bottom + 0.2f);
        const vg::Vec3 centre{(b.min.x + b.max.x) * 0.5f, bottom, (b.min.z + b.max.z) * 0.5f};
        if (!nearEnough(centre, std::max(b.max.x - b.min.x, b.max.z - b.min.z))) continue;
        const glm::mat4 model = glm::translate(glm::mat4(1), gl(centre)) *
                                glm::scale(glm::mat4(1), {b.max.x - b.min.x, top - bottom, b.max.z - b.min.z});
        DrawItem* item = addBody(g.mesh(c->isSphere() ? "sphere" : "box"), model, nullptr);
        item->colour = wallColour(centre);
      }
  }
  g.combined = std::move(combinedNow);
  g.instanced = std::move(instancedNow);
  wheels_ = std::move(wheelsNow);

  // The roads, built again only when the network changes.
  const std::vector<const vg::WaypointGraph*> networks = roadNetworks(world);
  const vg::WaypointGraph* network = networks.empty() ? nullptr : networks.front();
  if (network != g.roadsOf || (network && network->size() != g.roadsSize)) {
    std::vector<vg::RoadStretch> stretches;
    if (network)
      for (const RoadSegment& s : roadSegments(*network)) stretches.push_back({s.from, s.to});
    g.roadMesh.upload(vg::roadStripMesh(stretches, kRoadWidth));
    g.roadsOf = network;
    g.roadsSize = network ? network->size() : 0;
  }
  // The drawn lines (the GPS route) lie on the road, a stripe down the lane a little above
  // the asphalt; a line's mesh is built again only when its points change.
  if (g.lines.size() < shownLines.size()) g.lines.resize(shownLines.size());
  for (std::size_t i = 0; i < shownLines.size(); ++i) {
    const vg::LineRenderer& line = *shownLines[i];
    Gpu::Line& drawn = g.lines[i];
    // The map draws the route metres wide to read from afar; on the road that would cover
    // the lane.
    const float lineWidth = std::min(line.widthAt(0), kRouteWidth);
    if (drawn.points != line.points || drawn.width != lineWidth) {
      std::vector<vg::RoadStretch> stretches;
      for (std::size_t k = 1; k < line.points.size(); ++k) stretches.push_back({line.points[k - 1], line.points[k]});
      drawn.mesh.upload(vg::roadStripMesh(stretches, lineWidth, kRouteLift));
      drawn.points = line.points;
      drawn.width = lineWidth;
    }
    if (const vg::Material* m = line.material.get()) drawn.colour = {m->color.r, m->color.g, m->color.b, 1};
  }

  // The lamps that light what is seen, and for each body those of them that reach it. The
  // copies of an instanced mesh are drawn in runs of those the same lamps reach, so each is
  // lit, and costs, as it would drawn by itself; by day that is one run. The batch holds the
  // copies for the shadow map first, then those runs.
  lamps.choose(eye, gl(pose_.forward), gl(pose_.focus), kDrawDistance);
  const std::size_t bodies = items.size();
  for (std::size_t k = 0; k < bodies; ++k) {
    DrawItem& item = items[k];
    if (item.inWorld) {
      item.lampMask = lamps.reaching((item.low + item.high) * 0.5f, glm::distance(item.low, item.high) * 0.5f);
      continue;
    }
    if (!item.copies) {
      item.lampMask = lamps.reaching(glm::vec3(item.model[3]), reachOf(item.model));
      continue;
    }
    // What glows by itself takes no light.
    item.copies->arrange(item.mode != shaders::kUnlit, [&](const glm::mat4& model) {
      return lamps.reaching(glm::vec3(model[3]), reachOf(model));
    }, g.runs);
    item.shadowCount = item.copies->shadowCount();
    DrawItem later = item;  // the runs after the first: drawn in the lit pass only
    later.shadowCount = 0;
    later.castsShadow = false;
    for (std::size_t r = 0; r < g.runs.size(); ++r) {
      DrawItem* run = &items[k];
      if (r > 0) {
        items.push_back(later);
        run = &items.back();
      }
      run->first = g.runs[r].first;
      run->count = g.runs[r].count;
      run->lampMask = g.runs[r].lampMask;
    }
  }

  // Sky colours: blue by day, deep blue by night, greyer in the rain.
  const glm::vec3 dayZenith{0.26f, 0.5f, 0.86f}, dayHorizon{0.7f, 0.82f, 0.93f};
  const glm::vec3 nightZenith{0.01f, 0.02f, 0.06f}, nightHorizon{0.05f, 0.07f, 0.14f};
  const glm::vec3 rainGrey{0.5f, 0.53f, 0.58f};
  glm::vec3 zenith = glm::mix(glm::mix(dayZenith, rainGrey, overcast * 1.5f), nightZenith, look.darkness);
  glm::vec3 horizon = glm::mix(glm::mix(dayHorizon, rainGrey, overcast * 1.5f), nightHorizon, look.darkness);
  const glm::vec3 fogColour = glm::mix(rgb(render.fogColor) * 0.5f + horizon * 0.5f, horizon, look.darkness);

  // The shadow map of the sun around what the view follows.
  glm::mat4 lightViewProj(1);
  const bool castShadows = sunShadows && look.darkness < 0.95f && sunDirection.y < -0.05f;
  GLint previousFbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  if (castShadows) {
    g.ensureShadowMap(shadowMapSize);
    const glm::mat4 lightView = glm::lookAt(focus - sunDirection * 200.0f, focus, glm::vec3(0, 1, 0));
    lightViewProj = glm::ortho(-shadowReach, shadowReach, -shadowReach, shadowReach, 1.0f, 500.0f) * lightView;
    // Moved by whole texels only, so the shadows' edges stand still while the view follows
    // the car instead of crawling.
    const glm::vec4 origin = lightViewProj * glm::vec4(0, 0, 0, 1) * (static_cast<float>(g.shadowSize) * 0.5f);
    lightViewProj[3][0] += (std::round(origin.x) - origin.x) * 2.0f / static_cast<float>(g.shadowSize);
    lightViewProj[3][1] += (std::round(origin.y) - origin.y) * 2.0f / static_cast<float>(g.shadowSize);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glViewport(0, 0, g.shadowSize, g.shadowSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    for (GlProgram* depth : {&g.depthInstanced, &g.depth}) {
      depth->use();
      glUniformMatrix4fv(depth->uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    }
    const GlProgram* depthNow = &g.depth;
    auto useDepth = [&](GlProgram& depth) {
      if (&depth != depthNow) depth.use();
      depthNow = &depth;
    };
    for (const DrawItem& item : items) {
      if (!item.castsShadow || !item.mesh || item.queue >= vg::Material::kTransparentQueue) continue;
      if (item.copies) {
        // Chosen copy by copy already.
        useDepth(g.depthInstanced);
        item.copies->batch().draw(0, item.shadowCount);
      } else {
        if (item.inWorld ? !boxInShadowReach(item.low, item.high) : !inShadowReach(glm::vec3(item.model[3]))) continue;
        useDepth(g.depth);
        glUniformMatrix4fv(g.depth.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
        item.mesh->draw();
      }
      ++stats.shadowDrawCalls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  }

  glViewport(0, 0, width, height);
  glClearColor(horizon.r, horizon.g, horizon.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);

  // The lit world.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  struct FogRow {
    const char* mode;
    int code;
  };
  static constexpr FogRow kFogModes[] = {{"linear", 1}, {"exponential", 2}, {"exponential squared", 3}};
  int fogMode = 0;
  if (render.fog)
    for (const FogRow& row : kFogModes)
      if (render.fogMode == row.mode) fogMode = row.code;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, castShadows ? g.shadowTexture : 0);
  glActiveTexture(GL_TEXTURE0);
  const unsigned allLamps = (1u << lamps.chosen().size()) - 1;
  // Each look's program gets the frame's light and fog the first time it is used in the
  // frame, and the lamps of a body when they differ from those of the body before; a body
  // switches program only when its look differs from the one before.
  struct Primed {
    GlProgram* program;
    unsigned lampMask;
  };
  std::vector<Primed> primed;
  GlProgram* current = nullptr;
  auto useLit = [&](const LitVariant& variant, unsigned lampMask) -> GlProgram& {
    GlProgram& lit = g.litPrograms.get(variant);
    if (&lit != current) {
      current = &lit;
      lit.use();
    }
    auto it = std::find_if(primed.begin(), primed.end(), [&](const Primed& p) { return p.program == &lit; });
    if (it == primed.end()) {
      primed.push_back({&lit, ~0u});
      it = primed.end() - 1;
      glUniformMatrix4fv(lit.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniformMatrix4fv(lit.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
      glUniform3fv(lit.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection));
      glUniform3fv(lit.uniform("uSunColour"), 1, glm::value_ptr(sunColour));
      glUniform3fv(lit.uniform("uAmbient"), 1, glm::value_ptr(ambient));
      glUniform3fv(lit.uniform("uEye"), 1, glm::value_ptr(eye));
      glUniform3fv(lit.uniform("uSkyColour"), 1, glm::value_ptr(horizon));
      glUniform3fv(lit.uniform("uFogColour"), 1, glm::value_ptr(fogColour));
      glUniform1f(lit.uniform("uFogDensity"), render.fogDensity + overcast * 0.004f);
      glUniform1f(lit.uniform("uWet"), look.rain == vg::Rain::None ? 0.0f : look.rain == vg::Rain::Light ? 0.5f : 1.0f);
      glUniform1i(lit.uniform("uTexture"), 0);
      glUniform1i(lit.uniform("uShadowMap"), 1);
    }
    if (variant.lamps && it->lampMask != lampMask) {
      lamps.upload(lit, lampMask);
      it->lampMask = lampMask;
    }
    return lit;
  };

  auto drawOne = [&](const GlMesh& mesh, const glm::mat4& model, glm::vec4 colour, GLuint texture, int mode,
                     float metallic, float smoothness, unsigned lampMask, const GlInstances* copies = nullptr,
                     int first = 0, int count = 0) {
    LitVariant variant;
    variant.instanced = copies != nullptr;
    variant.mode = mode;
    variant.textured = texture != 0;
    variant.fogMode = fogMode;
    if (mode != shaders::kUnlit) {
      // One linear comparison already blends four shadow texels; the soft look's four of
      // them only where the settings and the sun ask for soft shadows.
      variant.shadowTaps = castShadows ? (softShadows && sunSoft ? 2 : 1) : 0;
      variant.lamps = lampMask != 0;
      variant.matte = mode == shaders::kLit && smoothness < 0.2f && metallic < 0.1f;
    }
    GlProgram& lit = useLit(variant, lampMask);
    if (!copies) {
      glUniformMatrix4fv(lit.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      glUniformMatrix3fv(lit.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
    }
    glUniform4fv(lit.uniform("uColor"), 1, glm::value_ptr(colour));
    glUniform1f(lit.uniform("uMetallic"), metallic);
    glUniform1f(lit.uniform("uSmoothness"), smoothness);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    if (copies) {
      copies->draw(first, count);
      stats.triangles += copies->triangles(count);
      stats.instanced += count;
    } else {
      mesh.draw();
      stats.triangles += mesh.triangles();
    }
    ++stats.drawCalls;
  };
  // Opaque bodies by their queue, nearest first so what they hide is never shaded; the
  // see-through ones, blended, after everything opaque.
  const auto away = [&](const DrawItem& item) { return glm::distance(glm::vec3(item.model[3]), eye); };
  std::sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) {
    const bool ta = a.queue >= vg::Material::kTransparentQueue, tb = b.queue >= vg::Material::kTransparentQueue;
    if (ta != tb) return tb;
    if (a.queue != b.queue) return a.queue < b.queue;
    return ta ? away(a) > away(b) : away(a) < away(b);
  });
  bool blending = false;
  auto drawGround = [&] {
    // The route over the roads over the ground: pulled forward so they never fight.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -2);
    for (std::size_t i = 0; i < shownLines.size(); ++i)
      drawOne(g.lines[i].mesh, glm::mat4(1), g.lines[i].colour, 0, shaders::kUnlit, 0, 0, 0);
    glPolygonOffset(-1, -1);
    drawOne(g.roadMesh, glm::mat4(1), glm::vec4(1), 0, shaders::kRoad, 0, 0.2f, allLamps);
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawOne(g.groundMesh, glm::mat4(1), kGroundColour, 0, shaders::kLit, 0, 0.1f, allLamps);
  };
  bool groundDrawn = false;
  for (const DrawItem& item : items) {
    if (!item.mesh) continue;
    if (item.queue >= vg::Material::kTransparentQueue && !groundDrawn) {
      drawGround();
      groundDrawn = true;
    }
    if (item.queue >= vg::Material::kTransparentQueue && !blending) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    drawOne(*item.mesh, item.model, item.colour, item.texture, item.mode, item.metallic, item.smoothness, item.lampMask,
            item.copies ? &item.copies->batch() : nullptr, item.first, item.count);
  }
  if (!groundDrawn) drawGround();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // The sky last, behind everything: only where nothing was drawn does it cost anything.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  g.sky.use();
  const glm::mat4 skyView = glm::mat4(glm::mat3(view));
  glUniformMatrix4fv(g.sky.uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(projection * skyView)));
  glUniform3fv(g.sky.uniform("uZenith"), 1, glm::value_ptr(zenith));
  glUniform3fv(g.sky.uniform("uHorizon"), 1, glm::value_ptr(horizon));
  glUniform3fv(g.sky.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection));
  glUniform3fv(g.sky.uniform("uSunColour"), 1, glm::value_ptr(sunColour));
  glBindVertexArray(g.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;

  // The rain in front of everything it falls past.
  if (look.rain != vg::Rain::None) {
    const bool heavy = look.rain == vg::Rain::Heavy;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    g.rain.use();
    glUniformMatrix4fv(g.rain.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(g.rain.uniform("uCentre"), 1, glm::value_ptr(eye));
    glUniform1f(g.rain.uniform("uTime"), static_cast<float>(std::fmod(seconds, 1000.0)));
    glUniform1f(g.rain.uniform("uLength"), heavy ? 0.9f : 0.6f);
    const glm::vec4 streak = glm::vec4(glm::mix(glm::vec3(0.75f, 0.8f, 0.9f), glm::vec3(0.35f, 0.4f, 0.5f), look.darkness),
                                       heavy ? 0.55f : 0.4f);
    glUniform4fv(g.rain.uniform("uColour"), 1, glm::value_ptr(streak));
    glBindVertexArray(g.rainVao);
    glDrawArrays(GL_LINES, 0, (heavy ? kRainDrops : kRainDrops / 3) * 2);
    ++stats.drawCalls;
  }
  stats.drawCalls += stats.shadowDrawCalls;

  // Leave the state as the menu's drawing expects it.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  return stats;
}

}  // namespace app
