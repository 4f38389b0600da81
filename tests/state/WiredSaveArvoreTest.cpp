// A component built by the wiring helper, with no hand-written fixture: the tree switch's
// buttons reach the store through the references the helper set.
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/SaveArvore.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WiredComponent.h"

namespace {

class WiredSaveArvoreTest : public SceneFixture {};

TEST_F(WiredSaveArvoreTest, EveryRequiredReferenceIsWiredAndTheButtonsWork) {
  store.setInt("objetoAtivo", 0);
  scenes["Cidade"] = wired::wiredScene<game::SaveArvore>(registry, "Praca");
  load("Cidade");
  frames(1);
  // The helper gave each button field an object with a button, and the tree an object.
  EXPECT_FALSE(active("Praca.Arvore")) << "the stored choice was off";
  ASSERT_TRUE(get<vg::Button>("Praca.AtivaArvore").press());
  EXPECT_EQ(store.getInt("objetoAtivo", -1), 1);
  EXPECT_TRUE(get<game::SaveArvore>("Praca").PodeAtivar);
  ASSERT_TRUE(get<vg::Button>("Praca.DesativaArvore").press());
  EXPECT_EQ(store.getInt("objetoAtivo", -1), 0);
}

TEST_F(WiredSaveArvoreTest, AGivenFieldIsTakenAsWrittenAndNotWired) {
  const std::string scene = wired::wiredScene<game::SaveArvore>(registry, "Praca", {{"Arvore", "Praca.AtivaArvore"}});
  EXPECT_EQ(scene.find("Praca.Arvore\""), std::string::npos) << scene;
  scenes["Cidade"] = scene;
  load("Cidade");
  frames(1);
  EXPECT_EQ(at("Praca").getComponent<game::SaveArvore>()->Arvore.get(), &at("Praca.AtivaArvore"));
}

}  // namespace
