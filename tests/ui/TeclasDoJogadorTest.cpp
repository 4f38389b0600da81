// The player's keys: what a keyboard key works once an action has moved, conflicts, the
// saved keys and a key held while its binding changes.
#include "game/ui/TeclasDoJogador.h"
#include "tests/support/SceneFixture.h"

namespace {

using vg::Key;

class TeclasDoJogadorTest : public SceneFixture {
 protected:
  void start() {
    scenes["K"] = "objects:\n  - {name: Title, components: [{type: Text}]}\n"
                  "  - {name: Keys, components: [{type: TeclasDoJogador, Aviso: Title}]}\n";
    load("K");
    frames(1);
  }
  game::TeclasDoJogador& keys() { return get<game::TeclasDoJogador>("Keys"); }
  static int action(const char* name) {
    for (int i = 0; i < game::TeclasDoJogador::kActionCount; ++i)
      if (std::string(game::TeclasDoJogador::kActions[i].name) == name) return i;
    throw std::logic_error(name);
  }
  // The player gives action `name` the key `k`.
  void rebind(const char* name, Key k) {
    keys().MudarTecla(action(name));
    services.input.pressKeyboard(k);
    frames(1);
    services.input.releaseKeyboard(k);
    frames(1);
  }
  // What a tap of keyboard key k presses in the game, or none.
  std::optional<Key> works(Key k) { return services.input.keyboardBinding(k); }
};

TEST_F(TeclasDoJogadorTest, AMovedActionsOldKeyWorksNothingAndTheNewOneWorksIt) {
  start();
  EXPECT_EQ(works(Key::H), Key::H);
  rebind("Buzina", Key::J);
  EXPECT_EQ(works(Key::J), Key::H);
  EXPECT_EQ(works(Key::H), std::nullopt);
  EXPECT_EQ(works(Key::E), Key::E);  // keys of no action stay themselves
  EXPECT_EQ(store.getString("TeclaBuzina"), "j");
  // Restored at the next start, and back to its own key with the defaults.
  load("K");
  frames(2);
  EXPECT_EQ(works(Key::J), Key::H);
  keys().RestaurarPadrao();
  EXPECT_EQ(works(Key::H), Key::H);
  EXPECT_EQ(works(Key::J), Key::J);
}

TEST_F(TeclasDoJogadorTest, ASharedKeyIsAConflictOnBothAndWorksTheOneHigherInTheList) {
  start();
  rebind("Farol", Key::H);
  EXPECT_TRUE(keys().inConflict(action("Farol")));
  EXPECT_TRUE(keys().inConflict(action("Buzina")));
  EXPECT_FALSE(keys().inConflict(action("Mapa")));
  EXPECT_EQ(works(Key::H), Key::H);          // the horn is higher in the list
  EXPECT_EQ(works(Key::L), std::nullopt);    // the headlights' own key has gone
}

TEST_F(TeclasDoJogadorTest, EscGivesUpAndAKeyNoActionHasSavedIsRefused) {
  store.setString("TeclaMapa", "hyperspace");
  start();
  EXPECT_EQ(errorLines("the saved key \"hyperspace\" of Mapa is no key"), 1);
  EXPECT_EQ(keys().keyOf(action("Mapa")), Key::M);
  keys().MudarTecla(action("Mapa"));
  EXPECT_EQ(works(Key::Escape), std::nullopt);  // waiting: Esc does not close the pause
  services.input.pressKeyboard(Key::Escape);
  frames(1);
  EXPECT_EQ(keys().keyOf(action("Mapa")), Key::M);
  EXPECT_FALSE(keys().waitingFor());
  EXPECT_EQ(works(Key::Escape), Key::Escape);
  keys().MudarTecla(action("Pausa"));  // the pause stays on Esc
  EXPECT_EQ(errorLines("takes another key"), 1);
}

TEST(KeyboardBindings, AKeyHeldWhileItsBindingChangesReleasesWhatItPressed) {
  vg::Input in;
  in.bindKeyboard(Key::J, Key::H);
  in.pressKeyboard(Key::J);
  EXPECT_TRUE(in.key(Key::H));
  EXPECT_EQ(in.keyboardKeyDown(), Key::J);
  in.resetKeyboard();
  in.releaseKeyboard(Key::J);
  EXPECT_FALSE(in.key(Key::H));
  EXPECT_FALSE(in.key(Key::J));
  in.bindKeyboard(Key::H, std::nullopt);
  in.pressKeyboard(Key::H);
  EXPECT_FALSE(in.key(Key::H));
}

}  // namespace
