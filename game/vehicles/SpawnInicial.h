#pragma once
// The start screen: ten places in the city where the player's car can begin. A press puts
// the car there, turned to the place's fixed heading and upright, hides the screen and
// enables the advert manager.
#include <array>

#include "game/ads/AdManager.h"
#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace game {

class SpawnInicial : public vg::Component {
  VG_COMPONENT(SpawnInicial)
 public:
  vg::ObjectRef Carro;  // the player's car; its transform is moved
  vg::ObjectRef TelaSpawn;
  vg::Ref<AdManager> GerenciadorAnuncios;

  vg::Vec3 SpawnGaragem{}, SpawnDirectionGaz{}, SpawnMPConstrucoes{}, SpawnKovaEntregas{}, SpawnPortoLogs{},
      SpawnMercado{};
  vg::Ref<vg::Button> Garagem, DirectionGaz, MPConstrucoes, KovaEntregas, PortoLogs, Mercado;
  vg::Vec3 SpawnBombeiros{}, SpawnAmbulancia{}, SpawnCaminhao{}, SpawnOnibus{};
  vg::Ref<vg::Button> Bombeiros, Ambulancia, Caminhao, Onibus;

  // One start place: its button, its position, its heading about the vertical axis.
  struct Place {
    const char* button;
    const char* position;
    const char* handler;  // the operation that starts there
    vg::Ref<vg::Button> SpawnInicial::*buttonField;
    vg::Vec3 SpawnInicial::*positionField;
    float heading;  // degrees
  };
  static constexpr int kPlaces = 10;
  static const std::array<Place, kPlaces>& places();

  void fields(vg::FieldVisitor& v) override;
  static void operations(vg::Operations<SpawnInicial>& ops);
  void start() override;

 private:
  void spawnAt(int place);
};

}  // namespace game
