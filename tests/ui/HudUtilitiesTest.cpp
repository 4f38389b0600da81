// The HUD's small utilities: quitting, the frame-rate cap, collections, the reminder
// notification, toasts, web pages, the dance pause, the sprite loader, the spawner, the icon
// saver and the fuel sound.
#include "game/platform/Physics.h"
#include "game/platform/audio/AudioSource.h"
#include "game/ui/DesativaTrafego.h"
#include "game/ui/Jogador.h"
#include "game/ui/NotificationManager.h"
#include "game/ui/ObjectInstantiator.h"
#include "game/ui/OpenUrl.h"
#include "game/ui/PauseDance.h"
#include "game/ui/QuitAPP.h"
#include "game/ui/SimpleToast.h"
#include "tests/support/SceneFixture.h"

namespace {

class HudUtilitiesTest : public SceneFixture {
 protected:
  // May be called more than once in a test. A scene loaded over a running one gets a second frame,
  // so that the change is made and its components have run before anything is checked.
  void start(const std::string& objects) {
    scenes["S"] = "objects:\n" + objects;
    const bool running = !world.sceneName().empty();
    load("S");
    frames(1);
    if (running) frames(1);
  }
  // Adding 0.5 rounds to the nearest frame; a product that falls just under a whole number would
  // otherwise lose one.
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(HudUtilitiesTest, QuitLogsAndClosesAndTheCapIsLiftedAndCollectionsRunEveryFiveSeconds) {
  start("  - {name: A, components: [{type: QuitAPP}, {type: ApllicationSet}, {type: GarbageCollect}]}\n");
  EXPECT_EQ(services.app.targetFrameRate, 999);
  seconds(4.9f);
  // The frame in start() and these 294 make 295, or 4.92 seconds, just short of the first
  // collection.
  EXPECT_EQ(services.app.garbageCollections, 0);
  seconds(10.2f);
  // 612 frames more bring the total to 907, about 15.1 seconds, which passes 5, 10 and 15.
  EXPECT_EQ(services.app.garbageCollections, 3);
  get<game::QuitAPP>("A").doquit();
  EXPECT_TRUE(log.contains("HasQuitGame"));
  EXPECT_TRUE(services.app.quitRequested);
}

TEST_F(HudUtilitiesTest, EachStartLeavesExactlyOneReminderDueTenMinutesLater) {
  const std::string scene = "  - {name: N, components: [{type: NotificationManager}]}\n";
  start(scene);
  ASSERT_EQ(services.notifications.pending().size(), 1u);
  // `n` refers to an entry of the pending list, so it is read before the second start replaces
  // that entry.
  const vg::Notification& n = services.notifications.pending()[0];
  EXPECT_EQ(n.title, "Essa atualização ta top demais!!!");
  EXPECT_EQ(n.text, "Tem muito conteúdo novo na área, confira.");
  EXPECT_EQ(n.channel, "default_channel");
  EXPECT_EQ(n.smallIcon, "icon_small");
  EXPECT_DOUBLE_EQ(n.fireTime, 600);
  EXPECT_EQ(services.notifications.channel("default_channel")->name, "Default Channel");
  EXPECT_EQ(get<game::NotificationManager>("N").id, n.id);
  // Five minutes later the scene starts again: the old one is replaced.
  services.notifications.advance(300);
  start(scene);
  ASSERT_EQ(services.notifications.pending().size(), 1u);
  // The clock stood at 300 when the scene started again, and ten minutes more make 900. An entry
  // left from the first start would still say 600.
  EXPECT_DOUBLE_EQ(services.notifications.pending()[0].fireTime, 900);
  // Played past it, the reminder is delivered and leaves the pending list.
  services.notifications.advance(600);
  EXPECT_TRUE(services.notifications.pending().empty());
  // Only the replacement is delivered; had the first reminder survived, there would be two by now.
  ASSERT_EQ(services.notifications.delivered().size(), 1u);
}

TEST_F(HudUtilitiesTest, ToastsQueueAndANullTextShowsNothing) {
  // The text goes in by pointer, so null is a possible argument; it must leave the queue empty and
  // not put up a blank toast.
  game::SimpleToast::MakeToast(services, nullptr, game::ToastLength::LENGTH_LONG);
  EXPECT_EQ(services.toasts.current(), nullptr);
  const std::string first = "Salvo", second = "Bem-vindo";
  game::SimpleToast::MakeToast(services, &first, game::ToastLength::LENGTH_SHORT);
  game::SimpleToast::MakeToast(services, &second, game::ToastLength::LENGTH_LONG);
  EXPECT_EQ(*services.toasts.current(), "Salvo");
  services.toasts.advance(2.1f);
  EXPECT_EQ(*services.toasts.current(), "Bem-vindo");
  // Together with the 0.3 below, this brackets the long toast: still up after 3.3 seconds more,
  // gone after 3.6.
  services.toasts.advance(3.3f);
  ASSERT_NE(services.toasts.current(), nullptr);
  services.toasts.advance(0.3f);
  EXPECT_EQ(services.toasts.current(), nullptr);
}

TEST_F(HudUtilitiesTest, OnlyWebPagesAreOpened) {
  start("  - {name: U, components: [{type: OpenUrl}]}\n");
  auto& open = get<game::OpenUrl>("U");
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme counts in either case, but a host must follow it, and a space, a line break or a
  // leading dash rules the address out.
  for (const Case c : {Case{"https://example.org/jogo", true}, Case{"HTTP://example.org", true},
                       Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                       Case{"https://", false}, Case{"http:///path", false}, Case{"https://a.org/x y", false},
                       Case{"https://a.org/\n--help", false}, Case{"-https://a.org", false}, Case{"", false}}) {
    // The list of opened pages grows through the loop, so each case is measured against its length
    // just before.
    const std::size_t before = services.app.openedUrls.size();
    open.Url = c.url;
    open.Open();
    EXPECT_EQ(services.app.openedUrls.size(), before + (c.opened ? 1 : 0)) << c.url;
  }
  // Ten cases less the two that open leave eight, each with one error line.
  EXPECT_EQ(errorLines("is not a web page"), 8);
}

TEST_F(HudUtilitiesTest, TheDancePauseGivesTheControlsBackAfterEightAndAHalfSeconds) {
  start("  - {name: Empty, active: false}\n  - {name: Person, active: false}\n  - {name: Dance1}\n  - {name: Dance2}\n"
        "  - {name: Dance3}\n  - {name: Dance4}\n  - {name: Move}\n  - {name: Look}\n  - {name: Jump}\n"
        "  - name: P\n    components:\n      - {type: PauseDance, Empty: Empty, Personagem: Person, Dance1: Dance1, "
        "Dance2: Dance2, Dance3: Dance3, Dance4: Dance4, JoystickMovimento: Move, JoystickCamera: Look, ButtonJump: Jump}\n");
  get<game::PauseDance>("P").DesativaDanca();
  EXPECT_TRUE(active("Empty"));
  for (const char* o : {"Move", "Look", "Jump"}) EXPECT_FALSE(active(o)) << o;
  // 504 frames, six short of the 510 that make 8.5 seconds; the 12 that follow take it past.
  seconds(8.4f);
  EXPECT_FALSE(active("Jump"));
  seconds(0.2f);
  for (const char* o : {"Person", "Move", "Look", "Jump"}) EXPECT_TRUE(active(o)) << o;
  // The dances were active from the start and Empty was switched on by the pause, so all five have
  // to be turned off at its end.
  for (const char* o : {"Empty", "Dance1", "Dance2", "Dance3", "Dance4"}) EXPECT_FALSE(active(o)) << o;
}

TEST_F(HudUtilitiesTest, TheSpriteComesFromTheAtlasByName) {
  start("  - {name: Atlas, components: [{type: SpriteAtlas, folder: ui/icons, sprites: [fuel, shop]}]}\n"
        "  - {name: Good, components: [{type: Image}, {type: SpriteFromAtlas, atlas: Atlas, SpriteName: shop}]}\n"
        "  - {name: Bad, components: [{type: Image, sprite: ui/old}, {type: SpriteFromAtlas, atlas: Atlas, SpriteName: bank}]}\n");
  // The sprite's path is the atlas's folder, a slash and the name.
  EXPECT_EQ(get<vg::Image>("Good").sprite, "ui/icons/shop");
  // A name missing from the atlas leaves the image's own sprite in place and logs an error.
  EXPECT_EQ(get<vg::Image>("Bad").sprite, "ui/old");
  EXPECT_EQ(errorLines("has no sprite \"bank\""), 1);
}

TEST_F(HudUtilitiesTest, TheSpawnerCopiesItsTemplateWhereItStandsAndWithoutOneDoesNothing) {
  // The scene has to be in the map before the spawner asks for it, because the source looks it up
  // with at(), which throws for an unknown name.
  scenes["Other"] = "objects:\n  - {name: Elsewhere}\n";
  start("  - {name: Crate, tag: Caixa}\n"
        "  - {name: Spawn, position: [5, 0, 7], components: [{type: ObjectInstantiator, objectPrefab: Crate, sceneToLoad: Other}]}\n"
        "  - {name: Empty, components: [{type: ObjectInstantiator, sceneToLoad: Other}]}\n");
  get<game::ObjectInstantiator>("Empty").InstantiateObjectAndLoadScene();
  EXPECT_EQ(errorLines("Prefab do objeto não atribuído ao script!"), 1);
  frames(1);
  // This spawner has a sceneToLoad too, so a missing template must stop the scene change as well
  // as the copy.
  EXPECT_EQ(world.sceneName(), "S");
  get<game::ObjectInstantiator>("Spawn").InstantiateObjectAndLoadScene();
  // Each crate counts once, and once more if it stands exactly at the spawner: 1 for the template
  // and 2 for its copy make 3. The count is taken before the next frame, which brings the other
  // scene in.
  int crates = 0;
  for (const vg::GameObject* o : world.findAllWithTag("Caixa")) {
    ++crates;
    if (o->transform().position() == vg::Vec3{5, 0, 7}) ++crates;
  }
  EXPECT_EQ(crates, 3);  // the template and its copy at the spawner
  frames(1);
  EXPECT_EQ(world.sceneName(), "Other");
}

TEST_F(HudUtilitiesTest, TheIconSaverWritesTheIconsStateAndNothingOnceTheIconIsGone) {
  start("  - {name: Icon, active: false}\n  - {name: Saver, components: [{type: ObjetoDesativa, IconeCarretas: Icon}]}\n");
  // Switching the saver off is what writes the icon's state; the default of -1 in the checks would
  // show that nothing had been stored.
  at("Saver").setActive(false);
  EXPECT_EQ(store.getInt("ObjectActive", -1), 0);
  at("Icon").setActive(true);
  at("Saver").setActive(true);
  at("Saver").setActive(false);
  EXPECT_EQ(store.getInt("ObjectActive", -1), 1);
  // The icon is off while 1 is still stored, so the last check can tell the cases apart: a save
  // made after the icon is gone would have changed the 1.
  at("Icon").setActive(false);
  at("Saver").setActive(true);
  world.destroy(at("Icon"));
  // The frame lets the destruction take effect before the saver is switched off.
  frames(1);
  at("Saver").setActive(false);
  EXPECT_EQ(store.getInt("ObjectActive", -1), 1);
}

TEST_F(HudUtilitiesTest, TheFuelSoundPlaysForThePlayerOnly) {
  start("  - name: Pump\n    components: [{type: Collider, isTrigger: true, size: [4, 4, 4]}, {type: AudioSource, clip: spray},"
        " {type: SoundPlay, CombustivelPlay: Pump}]\n"
        "  - name: Other\n    position: [30, 0, 0]\n    components: [{type: Rigidbody}, {type: Collider}]\n"
        "  - name: Car\n    tag: Player\n    position: [50, 0, 0]\n    components: [{type: Rigidbody}, {type: Collider}]\n");
  // Both bodies start outside the trigger, which reaches 2 to each side of the pump, and are moved
  // in so that they enter it. This one has the same components as the car but no Player tag, so
  // the tag alone makes the difference.
  at("Other").transform().setPosition({0, 0, 0});
  frames(3);
  EXPECT_FALSE(get<vg::AudioSource>("Pump").isPlaying());
  // The other body is still inside, and its presence must not keep the car's entry from starting
  // the sound.
  at("Car").transform().setPosition({0.5f, 0, 0});
  frames(3);
  EXPECT_TRUE(get<vg::AudioSource>("Pump").isPlaying());
}

TEST_F(HudUtilitiesTest, ThePurseAddsWholeReais) {
  start("  - {name: J, components: [{type: Jogador, dinheiro: 10}]}\n");
  // A whole amount is added to the starting balance: 10 + 25 = 35.
  get<game::Jogador>("J").AdicionarDinDin(25);
  EXPECT_FLOAT_EQ(get<game::Jogador>("J").Dinheiro(), 35);
}

}  // namespace
