// The five sign-ups in the default city: each job's vehicle stands at its base with its own
// heading, the driving camera keeps its own distance, the emergency jobs light their warning
// lights; and a city without a traffic manager still signs up, saying so once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "game/jobs/JobRows.h"
#include "game/places/Personagem_Funcoes.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "tests/jobs/CityCopy.h"
#include "tests/support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  const char* opener;
  const char* vehicle;
  float yaw;  // degrees about the vertical, as the job post's base gives it
  float distance;
  const char* lights;  // the vehicle's warning lights, or none
};

// Written out apart from the job table, so that a row that drifts shows here.
constexpr Expected kExpected[] = {
    {"AbreEmpregoMotorista", "VeiculosEmprego/Onibus", -90, 9, nullptr},
    {"AbreEmpregoViatura", "VeiculosEmprego/Viatura", -90, 6, "VeiculosEmprego/Viatura/Giroflex"},
    {"AbreEmpregoCaminhao", "VeiculosEmprego/Caminhao", 90, 8, nullptr},
    {"AbreEmpregoAmbulancia", "VeiculosEmprego/Ambulancia", 0, 7, "VeiculosEmprego/Ambulancia/Giroflex"},
    {"AbreEmpregoBombeiro", "VeiculosEmprego/Bombeiro", 0, 9, "VeiculosEmprego/Bombeiro/Giroflex"},
};
static_assert(std::size(kExpected) == game::jobs::kJobs.size());

class JobSignUpTest : public SceneFixture {
 protected:
  void city(const fs::path& scenes = fs::path(VIAGORA_SOURCE_ASSETS) / "scenes") {
    world.setSceneSource(vg::sceneSourceFromDirectory(scenes));
    load("Cidade");
    frames(1);
  }
  game::Personagem_Funcoes& hub() { return get<game::Personagem_Funcoes>("HubPersonagem"); }
  void signUp(const char* opener) {
    const vg::Operation* op = hub().classInfo().findOperation(opener);
    ASSERT_NE(op, nullptr) << opener;
    op->call(hub(), {});
    frames(1);
  }
  // The heading of the object, degrees about the vertical: atan2 of its forward axis.
  float yaw(const std::string& path) {
    const vg::Vec3 f = at(path).transform().rotation() * vg::Vec3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
};

TEST_F(JobSignUpTest, EachJobPutsItsVehicleAtItsBaseWithItsHeadingAndCameraDistance) {
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const Expected& e = kExpected[i];
    SCOPED_TRACE(e.opener);
    ASSERT_STREQ(game::jobs::kJobs[i].opener, e.opener);
    city();
    ASSERT_FALSE(active(e.vehicle));
    signUp(e.opener);
    EXPECT_TRUE(active(e.vehicle));
    EXPECT_NEAR(yaw(e.vehicle), e.yaw, 0.1f);
    const vg::Vec3 base = hub().jobs[i].base, now = at(e.vehicle).transform().position();
    EXPECT_NEAR(now.x, base.x, 0.01f);
    EXPECT_NEAR(now.z, base.z, 0.01f);
    EXPECT_FLOAT_EQ(get<vg::VehicleCamera>("CameraVeiculo").distance, e.distance);
    if (e.lights) EXPECT_TRUE(active(e.lights));
    EXPECT_FALSE(active("CarroJogador"));
    EXPECT_EQ(errorLines(""), 0);
    // No other job's vehicle or lights come along.
    for (const Expected& other : kExpected)
      if (&other != &e) {
        EXPECT_FALSE(active(other.vehicle)) << other.vehicle;
        if (other.lights) EXPECT_FALSE(active(other.lights)) << other.lights;
      }
  }
}

TEST_F(JobSignUpTest, WithoutATrafficManagerTheSignUpSaysSoAndDoesTheRest) {
  const fs::path dir = cityWithoutTrafficManager("jobs");
  ASSERT_FALSE(dir.empty());
  city(dir);
  fs::remove_all(dir);
  signUp("AbreEmpregoViatura");
  EXPECT_EQ(errorLines("the scene has no traffic manager to follow the Viatura"), 1);
  EXPECT_EQ(errorLines(""), 1);
  // The steps after the traffic one ran all the same.
  EXPECT_TRUE(active("VeiculosEmprego/Viatura"));
  EXPECT_TRUE(active("VeiculosEmprego/Viatura/Giroflex"));
  EXPECT_TRUE(active("Empregos/Viatura/Alvos"));
  EXPECT_FALSE(active("CarroJogador"));
  EXPECT_FLOAT_EQ(get<vg::VehicleCamera>("CameraVeiculo").distance, 6);
  EXPECT_FALSE(get<game::OffCanvasPERSON>("PostosDeTrabalho/Viatura/Icone/Porta").enabled());
}

}  // namespace
