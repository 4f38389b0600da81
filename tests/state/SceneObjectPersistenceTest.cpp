/*
 * Checks three components that keep the state of scene objects across starts: a list of objects, a
 * tree with two buttons and a row of posters. The tests share one pattern: start the scene, change
 * something, start it again on the same store and see what came back. The three differ in when
 * they write: on a call to Save, at a button press, or when S is pressed.
 */
#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/SaveArvore.h"
#include "game/state/SaveObjs.h"
#include "game/state/TestSave.h"

namespace {

class PersistenceTest : public SceneFixture {
 protected:
  PersistenceTest() {
    scenes["Cidade"] = R"(
objects:
  - name: Portas
    components:
      - type: SaveObjs
        idUnica: porta
        objs: [Portas/A, Portas/B, Portas/C]
    children:
      - {name: A}
      - {name: B}
      - {name: C}
  - name: Praca
    components:
      - type: SaveArvore
        Arvore: Praca/Arvore
        AtivaArvore: Praca/Sim
        DesativaArvore: Praca/Nao
    children:
      - {name: Arvore}
      - {name: Sim, components: [{type: Button}]}
      - {name: Nao, components: [{type: Button}]}
  - name: Outdoor
    components:
      - type: TestSave
        Objs: [Outdoor/P0, Outdoor/P1, Outdoor/P2, Outdoor/P3]
    children:
      - {name: P0}
      - {name: P1}
      - {name: P2}
      - {name: P3}
)";
  }
  // A new start of the scene on the same store, as after reopening the game.
  void startScene() {
    // The load takes effect at the end of the next frame, so a second frame is needed for the new
    // scene's components to start.
    world.loadScene("Cidade");
    frames(2);
  }
  // Reads the object's own flag, whatever its parents' state.
  bool active(const std::string& path) { return at(path).activeSelf(); }
};

TEST_F(PersistenceTest, FirstLaunchHidesTheListShowsTheTreeAndTheFirstPoster) {
  startScene();
  EXPECT_FALSE(active("Portas/A"));
  EXPECT_FALSE(active("Portas/B"));
  EXPECT_FALSE(active("Portas/C"));
  EXPECT_TRUE(active("Praca/Arvore"));
  EXPECT_TRUE(at("Praca").getComponent<game::SaveArvore>()->PodeAtivar);
  EXPECT_TRUE(active("Outdoor/P0"));
  EXPECT_FALSE(active("Outdoor/P1"));
}

TEST_F(PersistenceTest, SaveObjsStoresOneKeyPerObjectAndRestoresThem) {
  startScene();
  at("Portas/B").setActive(true);
  at("Portas").getComponent<game::SaveObjs>()->Save();
  // The key is idUnica followed by the position in objs, so "porta1" is B. Reordering the list in
  // a scene would hand saved states to other objects. The fallback of -1 tells a stored 0 from no
  // entry.
  EXPECT_EQ(store.getInt("porta0", -1), 0);
  EXPECT_EQ(store.getInt("porta1", -1), 1);
  EXPECT_EQ(store.getInt("porta2", -1), 0);
  startScene();
  EXPECT_FALSE(active("Portas/A"));
  EXPECT_TRUE(active("Portas/B"));
}

TEST_F(PersistenceTest, SaveObjsCountsAnObjectUnderAHiddenParentAsHidden) {
  startScene();
  at("Portas/A").setActive(true);
  // A keeps its own flag on, yet is saved as 0: Save goes by whether the object is really visible
  // in the scene.
  at("Portas").setActive(false);
  at("Portas").getComponent<game::SaveObjs>()->Save();
  EXPECT_EQ(store.getInt("porta0", -1), 0);
}

TEST_F(PersistenceTest, TheTreeButtonsStoreTheChoiceForTheNextStart) {
  startScene();
  at("Praca/Nao").getComponent<vg::Button>()->press();
  EXPECT_EQ(store.getInt("objetoAtivo", -1), 0);
  EXPECT_TRUE(active("Praca/Arvore")) << "the tree follows the choice at the next start";
  startScene();
  EXPECT_FALSE(active("Praca/Arvore"));
  // Looked up afresh, because the restart replaced the scene's objects.
  at("Praca/Sim").getComponent<vg::Button>()->press();
  startScene();
  EXPECT_TRUE(active("Praca/Arvore"));
}

TEST_F(PersistenceTest, AStoredTreeChoiceOtherThanOneHidesIt) {
  // Just 1 means shown; any other number, like this 2, hides the tree and clears PodeAtivar too.
  store.setInt("objetoAtivo", 2);
  startScene();
  EXPECT_FALSE(active("Praca/Arvore"));
  EXPECT_FALSE(at("Praca").getComponent<game::SaveArvore>()->PodeAtivar);
}

TEST_F(PersistenceTest, AnIndexOutsideThePosterListShowsNone) {
  // The list has four posters, 0 to 3. An index of 7 is not brought back into range or replaced by
  // the first poster.
  store.setInt("ActiveGameObjectIndex", 7);
  startScene();
  for (const char* p : {"Outdoor/P0", "Outdoor/P1", "Outdoor/P2", "Outdoor/P3"}) EXPECT_FALSE(active(p)) << p;
}

TEST_F(PersistenceTest, APosterChoiceIsKeptOnlyOnceSIsPressed) {
  startScene();
  auto* posters = at("Outdoor").getComponent<game::TestSave>();
  // Shows the poster at once but leaves the store alone, which is why the restart below returns to
  // P0.
  posters->SetActiveGameObject(2);
  EXPECT_TRUE(active("Outdoor/P2"));
  startScene();
  EXPECT_TRUE(active("Outdoor/P0")) << "not pressed S: lost";
  at("Outdoor").getComponent<game::TestSave>()->SetActiveGameObject(2);
  services.input.press(vg::Key::S);
  frames(1);
  EXPECT_EQ(store.getInt("ActiveGameObjectIndex", -1), 2);
  // S goes up before the restart, so what the new scene shows comes from the store alone.
  services.input.release(vg::Key::S);
  startScene();
  EXPECT_TRUE(active("Outdoor/P2"));
}

}  // namespace
