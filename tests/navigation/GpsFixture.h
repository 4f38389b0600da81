#pragma once
// A street of five waypoints along x, 50 apart and two-way, with a side street off the
// second, a car at its west end facing east, its map icon, a destination past the east
// end, and a GPS target that routes the car there.
#include <string>

#include "game/navigation/GPS.h"
#include "game/navigation/RouteDrawer.h"
#include "tests/support/SceneFixture.h"

class GpsFixture : public SceneFixture {
 protected:
  static constexpr const char* kScene = R"(
objects:
  - name: GPS
    components:
      - type: RouteDrawer
      - type: GPS
        playerReal: Carro
        playerIcone: Icone
        points:
          - {neighbours: [1], position: [0, 0, 0]}
          - {neighbours: [0, 2, 5], position: [50, 0, 0]}
          - {neighbours: [1, 3], position: [100, 0, 0]}
          - {neighbours: [2, 4], position: [150, 0, 0]}
          - {neighbours: [3], position: [200, 0, 0]}
          - {neighbours: [1], position: [50, 0, 60]}
  - name: Carro
    position: [-5, 0, 0]
    rotation: [0, 90, 0]
  - name: Icone
  - name: Destino
    position: [205, 0, 0]
  - name: Perto
    position: [-10, 0, 0]
  - name: Alvo
    components:
      - type: ExemploGPS
        enabled: false
        origem: Carro
        destino: Destino
        gps: GPS
)";

  void SetUp() override {
    scenes["Rua"] = kScene;
    load("Rua");
    frames(1);
  }
  game::GPS& gps() { return *at("GPS").getComponent<game::GPS>(); }
  game::RouteDrawer& drawer() { return *at("GPS").getComponent<game::RouteDrawer>(); }
  vg::Transform& car() { return at("Carro").transform(); }
  void routeTo(const std::string& destination) { gps().LigarGPS(&at("Carro"), &at(destination)); }
  void seconds(float s, float fps = 60) {
    const int n = static_cast<int>(s * fps + 0.5f);
    for (int i = 0; i < n; ++i) world.frame(1.0f / fps);
  }
};
