// The own car's places that a lesson closes (the workshop, the mud, the speed cameras, the
// shops' ways in) come back at its end as each stood when the lesson began: one already
// closed then stays closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/jobs/FoxAutoEscola.h"
#include "game/places/Personagem_Funcoes.h"
#include "tests/support/SceneFixture.h"

namespace {

class LessonOwnCarPlacesTest : public SceneFixture {
 protected:
  LessonOwnCarPlacesTest() {
    world.setSceneSource(vg::sceneSourceFromDirectory(std::filesystem::path(VIAGORA_SOURCE_ASSETS) / "scenes"));
    load("Cidade");
    frames(1);
  }
  game::FoxAutoEscola& lesson() { return get<game::FoxAutoEscola>("AulaAutoEscola"); }
};

TEST_F(LessonOwnCarPlacesTest, EachPlaceComesBackAsItStoodWhenTheLessonBegan) {
  ASSERT_GE(lesson().FechadosDoCarro.size(), 4u);
  at("Lama").setActive(false);  // closed before the lesson, by whatever closed it
  at("Personagem").setActive(true);
  get<game::Personagem_Funcoes>("HubPersonagem").IniciaAutoEscol();
  frames(1);
  for (const vg::ObjectRef& place : lesson().FechadosDoCarro) EXPECT_FALSE(place->activeSelf()) << place->path();
  lesson().EncerraAutoEscola();
  frames(1);
  for (const vg::ObjectRef& place : lesson().FechadosDoCarro)
    EXPECT_EQ(place->activeSelf(), place->path() != "Lama") << place->path();
}

}  // namespace
