#pragma once
// The car's skin: a picture the player picks from the device's gallery, kept as the path of
// its file and loaded again at every scene start, with a metallic and a smoothness look
// from two sliders. The path is outside input: the picture loader refuses what is not a
// regular file, a file over its byte cap and a picture over its pixel cap.
#include <string>

#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class Galeria : public vg::Component {
  VG_COMPONENT(Galeria)
 public:
  static constexpr const char* kTitle = "Selecione uma skin";
  static constexpr const char* kMime = "image/png";
  static constexpr const char* kFailure = "Não conseguiu carregar a imagem de ";

  vg::Ref<vg::Material> SkinMat, SkinVolante;
  vg::Ref<vg::Text> SkinBtnText;
  vg::Ref<vg::Slider> Metallic, Smoothness;
  vg::Ref<vg::Image> ImageSkin;
  std::string id = "carro";
  int TamanhoMax = 1024;

  void fields(vg::FieldVisitor& v) override {
    VG_FIELDS(v, SkinMat, SkinVolante, SkinBtnText, Metallic, Smoothness, ImageSkin, id, TamanhoMax);
  }
  static void operations(vg::Operations<Galeria>& ops);
  void start() override { Load(); }
  void update() override;

  void PegarImagem();
  void Load();
  void GetImageFromPath(const std::string& path);
  void Save(const std::string& path);
  std::string key() const { return id + "SkinPath"; }
};

}  // namespace game
