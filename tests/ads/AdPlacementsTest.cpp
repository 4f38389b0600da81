/*
 * Runs the banner, interstitial and rewarded placements in a small scene where the test controls
 * the network, fill rate, latency and closing of adverts. A test sets those conditions through
 * start, presses an offer or calls the manager, steps frames, then checks the balance, the log or
 * the adverts on show. The rewarded offer adds 300 through its scene binding and the interstitial
 * takes 300 through its own, so DataGame::Result reveals which event fired. Loaded adverts sit in
 * static members and outlive a scene, which the later tests rely on.
 */
#include "game/ads/AdManager.h"

#include "game/platform/GameObject.h"
#include "game/state/DataGame.h"
#include "tests/support/SceneFixture.h"

using game::DataGame;

namespace {

// The three placements, a reward offer that pays the advert bonus, and the manager over them.
constexpr const char* kAds = R"(
objects:
  - name: DATA
    components:
      - type: DataGame
  - name: Saldo
    components:
      - type: Dinheiro
        MoneyUI: Saldo/Texto
    children:
      - name: Texto
        components:
          - type: Text
  - name: Anuncios
    components:
      - type: AdManager
        RewardedST: Anuncios/Bonus
        BannerST: Anuncios/Faixa
        InterstialST: Anuncios/Tela
    children:
      - name: Faixa
        components:
          - type: Banner
      - name: Tela
        components:
          - type: Interstial
            OnAdFullScreenContentOpened:
              - {target: Saldo, call: Dinheiro.Paga300}
      - name: Bonus
        components:
          - type: Rewarded
            select:
              - {target: Saldo, call: Dinheiro.DinheiroADSGame}
)";

class AdPlacements : public SceneFixture {
 protected:
  AdPlacements() {
    scenes["Cidade"] = kAds;
    // A scene without placements; loading it removes those of the city.
    scenes["Vazia"] = "objects:\n  - name: Nada\n";
  }
  // The service must be set up before load, because the placements ask for their adverts as the
  // scene starts. The two frames let replies without latency arrive.
  void start(bool online = true, float fill = 1, float latency = 0) {
    services.network.reachable = online;
    services.ads.settings().fillRate = fill;
    services.ads.settings().latency = latency;
    load("Cidade");
    frames(2);
  }
  // Counts matching lines over the whole test, each line once, so expected totals include what
  // earlier scenes logged.
  int lines(std::string_view needle) const {
    int n = 0;
    for (const vg::Log::Line& l : log.lines()) n += l.text.find(needle) != std::string::npos;
    return n;
  }
  game::Rewarded& bonus() { return get<game::Rewarded>("Anuncios/Bonus"); }
  game::AdManager& manager() { return get<game::AdManager>("Anuncios"); }
};

TEST_F(AdPlacements, AtStartEachPlacementInitialisesAndTheFirstOfEachKindLoads) {
  start();
  // One line each from the banner, the interstitial and the rewarded placement.
  EXPECT_EQ(lines("ADS INITIALIZED!!!!!"), 3);
  EXPECT_EQ(lines("Loading Banner Ad"), 1);
  EXPECT_EQ(lines("Loading the interstitial ad."), 1);
  EXPECT_EQ(lines("Interstitial ad loaded with response : {ResponseId: "), 1);
  EXPECT_EQ(lines("Rewarded ad loaded with response : "), 1);
  EXPECT_EQ(services.ads.shownBanners().size(), 1u);
  // The next scene's placements find their adverts asked for already.
  load("Cidade");
  frames(2);
  // Still one after two loads of the scene: the first scene's adverts are kept and not requested
  // again.
  EXPECT_EQ(lines("Loading the rewarded ad."), 1);
  EXPECT_EQ(lines("Loading the interstitial ad."), 1);
}

TEST_F(AdPlacements, OfflineAnOfferGrantsAtOnceWithoutAnAdvert) {
  start(false);
  EXPECT_EQ(errorLines("Rewarded ad failed to load an ad with error : Network error."), 1);
  bonus().LoadAD();
  // No frame runs between the press and this check, so the grant happens inside LoadAD itself.
  EXPECT_EQ(DataGame::Result, 300);
  EXPECT_EQ(services.ads.onScreen(), nullptr);
}

TEST_F(AdPlacements, OnlineWithoutFillTheOfferGrantsAfterTwentyOneTriesThenAsksForAnAdvert) {
  start(true, 0);
  // The start has already logged a load, so the later checks compare against this count.
  const int loadsBefore = lines("Loading the rewarded ad.");
  bonus().LoadAD();
  frames(118);  // 20 waits of 0.1 s are 120 frames
  EXPECT_EQ(DataGame::Result, 0);
  EXPECT_EQ(lines("Loading the rewarded ad."), loadsBefore);
  // At 60 frames a second each wait takes 6 frames. After 118 the offer is still short of 120;
  // these three bring it to 121, just past the last try.
  frames(3);
  EXPECT_EQ(DataGame::Result, 300);
  EXPECT_EQ(lines("Loading the rewarded ad."), loadsBefore + 1);
  // Another second of frames shows that the finished offer does not pay again.
  frames(60);
  EXPECT_EQ(DataGame::Result, 300);
}

TEST_F(AdPlacements, WithAnAdvertReadyTheGrantComesAsItShowsAndTheNextLoadWhenItCloses) {
  start();
  bonus().LoadAD();
  EXPECT_EQ(DataGame::Result, 300);
  ASSERT_NE(services.ads.onScreen(), nullptr);
  bonus().LoadAD();  // the advert is spent: this offer waits for the next one
  frames(1);
  EXPECT_EQ(DataGame::Result, 300);
  const int loads = lines("Loading the rewarded ad.");
  // Closing the first advert triggers the load that the waiting second offer needs.
  EXPECT_TRUE(services.ads.closeOnScreen());
  frames(1);
  EXPECT_EQ(lines("Loading the rewarded ad."), loads + 1);
  // A 0.1 s wait is six frames, so seven leave one to spare. The balance then goes from 300 to
  // 600.
  frames(7);  // its next try, 0.1 s apart
  // The waiting offer shows the new advert and grants once.
  EXPECT_EQ(DataGame::Result, 600);
  EXPECT_NE(services.ads.onScreen(), nullptr);
}

TEST_F(AdPlacements, ASecondPressWhileAnOfferWaitsGrantsNothingMore) {
  start(true, 1, 1.0f);  // the first advert is a second away
  bonus().LoadAD();
  frames(10);
  bonus().LoadAD();
  // A third press, this time through a fresh lookup of the same component.
  get<game::Rewarded>("Anuncios/Bonus").LoadAD();
  // The advert is due after 60 frames and about 72 have run by the next check: 2 in start, 10
  // between the presses and these 60.
  frames(60);
  EXPECT_EQ(DataGame::Result, 300);
  EXPECT_NE(services.ads.onScreen(), nullptr);
  // Five more seconds would expose a late grant from either of the extra presses.
  frames(300);
  EXPECT_EQ(DataGame::Result, 300);
}

TEST_F(AdPlacements, AWatchedRewardedAdvertSaysItsReward) {
  start();
  // Half a second is 30 frames, so the 40 run below cover the whole showing and its close.
  services.ads.settings().showSeconds = 0.5f;
  manager().Rewarded();
  EXPECT_EQ(DataGame::Result, 0) << "the manager's show grants nothing itself";
  frames(40);
  EXPECT_EQ(lines("Rewarded ad rewarded the user. Type: Reais, amount: 1."), 1);
  EXPECT_EQ(services.ads.onScreen(), nullptr);
}

TEST_F(AdPlacements, TheInterstitialShowsWhenReadyAndSaysSoWhenNot) {
  // With no fill the scene starts without an interstitial, so both ways of showing it must report
  // an error.
  start(true, 0);
  manager().ShowInterstitial();
  EXPECT_EQ(errorLines("Interstitial ad is not ready yet."), 1);
  EXPECT_FALSE(get<game::Interstial>("Anuncios/Tela").ShowInterstitialAdBool());
  EXPECT_EQ(errorLines("Interstitial ad is not ready yet."), 2);

  // Fill is restored in mid-test, but the failed request has to be repeated by hand before an
  // advert is ready.
  services.ads.settings().fillRate = 1;
  auto& tela = get<game::Interstial>("Anuncios/Tela");
  tela.LoadInterstitialAd();
  frames(1);
  EXPECT_TRUE(tela.ShowInterstitialAdBool());
  const vg::FullScreenAd* shown = services.ads.onScreen();
  ASSERT_NE(shown, nullptr);
  frames(1);
  // The advert's own events reach the scene's bindings, and the records they carry stay.
  EXPECT_EQ(DataGame::Result, -300);
  EXPECT_EQ(tela.events.lastPaid().currencyCode, "BRL");
  EXPECT_EQ(game::Interstial::_interstitialAd.get(), shown) << "kept until it closes";
  services.ads.closeOnScreen();
  frames(2);
  // Closing replaces the kept advert with a new one that can be shown. The balance stays at -300,
  // so the opening binding fired just once.
  EXPECT_NE(game::Interstial::_interstitialAd.get(), shown);
  EXPECT_TRUE(game::Interstial::_interstitialAd->canShow());
  EXPECT_EQ(DataGame::Result, -300);
}

TEST_F(AdPlacements, TheBannerIsShownAnewAndHiddenThroughTheManager) {
  start();
  const auto first = services.ads.shownBanners();
  ASSERT_EQ(first.size(), 1u);
  manager().ShowBanner();
  frames(1);
  ASSERT_EQ(services.ads.shownBanners().size(), 1u);
  // One banner before and one after, but a different object: the old one was destroyed and a
  // second loaded.
  EXPECT_NE(services.ads.shownBanners()[0], first[0]);
  EXPECT_EQ(lines("Loading Banner Ad"), 2);
  EXPECT_EQ(lines("Destroying banner ad"), 1);
  manager().HideBanner();
  // The second call finds no banner left, so the destroy count below stops at 2: one for the
  // replacement and one for the first hide.
  manager().HideBanner();
  EXPECT_EQ(lines("Destroying banner ad"), 2);
  EXPECT_TRUE(services.ads.shownBanners().empty());
}

TEST_F(AdPlacements, AnAdvertOfAGoneSceneTellsOnlyLivePlacements) {
  start();
  // This shared pointer keeps the advert alive once its scene is gone, so it can still be shown
  // and closed.
  std::shared_ptr<vg::FullScreenAd> ad = game::Rewarded::_rewardedAd;
  load("Vazia");
  frames(1);
  EXPECT_TRUE(services.ads.shownBanners().empty()) << "the banner goes with its scene";
  ad->show();
  frames(2);  // its events find no placement (a use after free would stop here)
  services.ads.closeOnScreen();
  frames(2);
  // With no live placement to hear the close, no second advert is requested.
  EXPECT_EQ(lines("Loading the rewarded ad."), 1);
}

TEST_F(AdPlacements, AnAdvertUpAcrossASceneLoadIsFollowedByTheNextSceneOnItsClose) {
  start();
  bonus().LoadAD();
  ASSERT_NE(services.ads.onScreen(), nullptr);
  load("Cidade");
  frames(2);
  // The new scene requests nothing while the earlier advert is still up. The close then brings the
  // second load, although a placement of the old scene showed that advert.
  EXPECT_EQ(lines("Loading the rewarded ad."), 1);
  services.ads.closeOnScreen();
  frames(2);
  EXPECT_EQ(lines("Loading the rewarded ad."), 2);
  EXPECT_TRUE(game::Rewarded::_rewardedAd && game::Rewarded::_rewardedAd->canShow());
}

TEST_F(AdPlacements, AnOfferCutShortWithItsSceneLeavesTheNextOfferFree) {
  start(true, 0);
  bonus().LoadAD();
  // Ten frames are far short of the 120 the offer waits, so the scene change catches it
  // unfinished.
  frames(10);
  load("Cidade");
  frames(2);
  // The flag is static and would survive the scene; left set, it would hold up the next offer.
  EXPECT_FALSE(game::Rewarded::offerWaiting);
  // Offline offers grant at once, so a single check shows that the new press was accepted.
  services.network.reachable = false;
  bonus().LoadAD();
  EXPECT_EQ(DataGame::Result, 300);
}

}  // namespace
