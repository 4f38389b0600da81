#include "game/places/InstantiateCena.h"

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"
#include "game/platform/render/Rendering.h"

namespace game {

void InstantiateCena::start() {
  vg::GameObject& copy = world().instantiate(*objetoPrefab, {0, 0, 0}, vg::Quat::identity());
  copy.transform().setLocalScale(kScale);
  auto* body = copy.getComponent<vg::Renderer>();
  if (!body) {
    log().warning("InstantiateCena on " + gameObject().path() + ": " + objetoPrefab->path() +
                  " has no renderer to paint");
    return;
  }
  // The copy gets a material of its own, so the template and everything else drawn in the
  // same material keep their colour.
  vg::Material& own = copy.addComponent<vg::Material>();
  if (const vg::Material* shared = body->material.get()) {
    own.shader = shared->shader;
    own.mainTexture = shared->mainTexture;
  }
  own.color = kBlue;
  body->material = vg::Ref<vg::Material>(&own);
}

}  // namespace game
