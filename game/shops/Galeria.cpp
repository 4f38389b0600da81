/*
 * Puts a picture file onto the car's two materials and the preview image. The gallery's answer and
 * the path stored by an earlier run both go through GetImageFromPath, which stores a path only
 * once its picture has loaded. Two sliders drive the look of SkinMat from update().
 */
#include "game/shops/Galeria.h"

#include "game/platform/Log.h"
#include "game/platform/Services.h"
#include "game/platform/Store.h"
#include "game/platform/gallery/ImageFile.h"

namespace game {

void Galeria::operations(vg::Operations<Galeria>& ops) {
  ops("PegarImagem", &Galeria::PegarImagem);
  ops("Load", &Galeria::Load);
  ops("GetImageFromPath", &Galeria::GetImageFromPath);
  ops("Save", &Galeria::Save);
}

void Galeria::update() {
  SkinMat->metallic = Metallic->value();
  SkinMat->smoothness = Smoothness->value();
}

void Galeria::Load() {
  const std::string path = store().getString(key());
  if (!path.empty()) GetImageFromPath(path);
}

void Galeria::PegarImagem() {
  // The answer may come after this object is gone: it holds the component by its lifeline.
  services().gallery.pick(kTitle, kMime, [self = vg::Ref<Galeria>(this)](const std::optional<std::string>& path) {
    if (Galeria* g = self.get(); g && path) g->GetImageFromPath(*path);
  });
}

void Galeria::GetImageFromPath(const std::string& path) {
  vg::ImageLoad loaded = vg::loadImageFile(path, TamanhoMax);
  // A failed load returns before anything is stored or swapped, so the skin on show and its stored
  // path both stay.
  if (!loaded.ok) {
    const std::string text = kFailure + path;
    log().warning(text + " (" + loaded.error + ")");
    SkinBtnText->text = text;
    return;
  }
  Save(path);
  vg::RuntimeTextures& textures = services().textures;
  // Read before the material is overwritten, because the old name is needed for the release at the
  // end.
  const std::string old = SkinMat->mainTexture;
  const std::string name = textures.add(std::move(loaded.image));
  SkinMat->mainTexture = name;
  SkinVolante->mainTexture = name;
  ImageSkin->sprite = name;
  // The picture it replaces is no one's any more.
  if (vg::RuntimeTextures::isRuntime(old) && old != name) textures.release(old);
}

void Galeria::Save(const std::string& path) {
  if (!path.empty()) store().setString(key(), path);
}

}  // namespace game
