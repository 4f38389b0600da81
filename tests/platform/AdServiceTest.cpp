/*
 * Drives full-screen adverts and banners through a service whose clock moves only when a test
 * advances it, so each answer and event can be pinned to a frame. The fixture writes load answers
 * and advert events into one log, and the tests compare that log as a whole, which checks order as
 * well as content. Loading through the fixture logs an entry too, so tests clear the log before
 * the part they measure.
 */
#include "game/platform/ads/AdService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A service and a log of what it told us, with time passing in frames of 1/60 s.
struct AdServiceTest : ::testing::Test {
  vg::Network reach;
  // Built from `reach` and so declared after it. Tests flip `reach.reachable` later and the next
  // load sees the change.
  vg::AdService ads{reach};
  std::vector<std::string> heard;

  void frames(int n) {
    for (int i = 0; i < n; ++i) ads.advance(1.0f / 60);
  }
  // Gives null when the load fails. The callback writes to the local `got` by reference, so the
  // answer has to come within the single frame run here; a test that raises the latency calls
  // `ads.load` itself.
  std::shared_ptr<vg::FullScreenAd> loadOne(vg::AdFormat format = vg::AdFormat::Rewarded) {
    std::shared_ptr<vg::FullScreenAd> got;
    ads.load(format, "unit", [&](std::shared_ptr<vg::FullScreenAd> ad, std::optional<vg::AdError> e) {
      heard.push_back(ad ? "loaded" : "error " + e->message);
      got = ad;
    });
    frames(1);
    return got;
  }
  void listen(vg::FullScreenAd& ad) {
    ad.events.opened = [this] { heard.push_back("opened"); };
    ad.events.impressionRecorded = [this] { heard.push_back("impression"); };
    ad.events.paid = [this](const vg::AdValue& v) { heard.push_back("paid " + v.currencyCode); };
    ad.events.clicked = [this] { heard.push_back("clicked"); };
    ad.events.closed = [this] { heard.push_back("closed"); };
    ad.events.failed = [this](const vg::AdError& e) { heard.push_back("failed " + e.message); };
  }
};

TEST_F(AdServiceTest, ALoadAnswersBetweenFramesAfterItsLatencyAsTheNetworkAndFillAllow) {
  struct Case {
    bool online;
    float fill;
    // Fill rates of 1 and 0 make the outcome certain whatever the seed.
    const char* answer;
  } cases[] = {{true, 1, "loaded"}, {false, 1, "error Network error."}, {true, 0, "error No fill."}};
  for (const Case& c : cases) {
    heard.clear();
    reach.reachable = c.online;
    ads.settings().fillRate = c.fill;
    ads.settings().latency = 0.5f;
    ads.load(vg::AdFormat::Interstitial, "unit", [&](std::shared_ptr<vg::FullScreenAd> ad, std::optional<vg::AdError> e) {
      // Exactly one of advert and error arrives: a null advert makes the left side true, and its
      // error makes the right side false.
      EXPECT_NE(ad == nullptr, !e.has_value());
      heard.push_back(ad ? "loaded" : "error " + e->message);
    });
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    // 29 frames are about 0.483 s, short of the 0.5 s latency; two more make about 0.517 s, clear
    // of rounding at the boundary.
    frames(29);
    EXPECT_TRUE(heard.empty()) << c.answer;
    frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{c.answer});
  }
}

TEST_F(AdServiceTest, TheFillRateIsDrawnFromTheSeed) {
  auto draws = [&](std::uint32_t seed) {
    ads.reseed(seed);
    ads.settings().fillRate = 0.5f;
    std::string got;
    for (int i = 0; i < 40; ++i) got += loadOne() ? 'x' : '.';
    return got;
  };
  const std::string first = draws(3);
  EXPECT_EQ(draws(3), first);
  // Equal rows alone would also pass if every draw came out the same, so both outcomes must occur.
  EXPECT_NE(first.find('x'), std::string::npos);
  EXPECT_NE(first.find('.'), std::string::npos);
}

TEST_F(AdServiceTest, AShownAdvertRaisesItsEventsStaysUpItsTimeAndEarnsItsReward) {
  ads.settings().showSeconds = 1;
  auto ad = loadOne();
  ASSERT_TRUE(ad && ad->canShow());
  listen(*ad);
  heard.clear();
  ad->show([this](const vg::AdReward& r) { heard.push_back("earned " + r.type); });
  // The screen is taken inside the call, but the events wait for the next frame.
  EXPECT_EQ(ads.onScreen(), ad.get());
  EXPECT_FALSE(ad->canShow());
  EXPECT_TRUE(heard.empty());
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid BRL"}));
  ads.clickOnScreen();
  // With the frame above this makes 59 of the 60 in one second, leaving 1/60 s, so neither reward
  // nor close has come yet.
  frames(58);
  EXPECT_EQ(heard.back(), "clicked");
  EXPECT_NEAR(ads.secondsLeft(), 1.0f / 60, 1e-3f);
  frames(2);
  EXPECT_EQ(ads.onScreen(), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid BRL", "clicked", "earned Reais", "closed"}));

  // Once shown it is spent.
  heard.clear();
  ad->show();
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"failed The ad has already been shown."});
}

TEST_F(AdServiceTest, ClosedEarlyARewardedAdvertEarnsNothingAndASecondOneCannotCoverTheFirst) {
  auto first = loadOne(), second = loadOne();
  listen(*first);
  listen(*second);
  bool earned = false;
  first->show([&](const vg::AdReward&) { earned = true; });
  second->show();
  frames(1);
  // Drops what the opening frame logged, so that only the close is compared.
  heard.clear();
  EXPECT_TRUE(ads.closeOnScreen());
  EXPECT_FALSE(ads.closeOnScreen());
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_FALSE(earned);
  // The refused show did not spend the second advert; it can show now the screen is free.
  EXPECT_TRUE(second->shown() == false && second->canShow());
}

TEST_F(AdServiceTest, AReleasedAdvertStaysUpUntilClosedAndTellsNothing) {
  auto ad = loadOne();
  listen(*ad);
  heard.clear();
  ad->show();
  // Released before the first frame delivers anything, so even "opened" is never heard.
  ad->destroy();
  frames(1);
  EXPECT_EQ(ads.onScreen(), ad.get());
  ad.reset();  // the game let go of it altogether
  ASSERT_NE(ads.onScreen(), nullptr);
  EXPECT_TRUE(ads.closeOnScreen());
  frames(2);
  EXPECT_TRUE(heard.empty());
}

TEST(AdServiceLifetime, AnAdvertThatOutlivesItsServiceOnlyStopsWorking) {
  std::shared_ptr<vg::FullScreenAd> kept;
  {
    vg::Network reach;
    vg::AdService ads(reach);
    ads.load(vg::AdFormat::Rewarded, "u", [&](std::shared_ptr<vg::FullScreenAd> ad, std::optional<vg::AdError>) { kept = ad; });
    ads.advance(0.1f);
  }
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->canShow());
  // The service and its network are gone by now, so these calls must return without reaching
  // either.
  kept->show();
  kept->click();
}

TEST_F(AdServiceTest, ABannerShowsOnceLoadedUntilHiddenOrDestroyed) {
  auto banner = ads.createBanner("b", vg::AdSize::standardBanner(), vg::AdPosition::Top);
  int loaded = 0;
  banner->events.loaded = [&] { ++loaded; };
  banner->load();
  EXPECT_TRUE(ads.shownBanners().empty());
  frames(1);
  ASSERT_EQ(ads.shownBanners().size(), 1u);
  EXPECT_EQ(ads.shownBanners()[0]->size().height, 50);
  banner->hide();
  EXPECT_TRUE(ads.shownBanners().empty());
  // Shown again first, so that the empty list below is due to the destroy and not to the earlier
  // hide. Showing does not load again, hence the single `loaded`.
  banner->show();
  banner->destroy();
  EXPECT_TRUE(ads.shownBanners().empty());
  EXPECT_EQ(loaded, 1);

  reach.reachable = false;
  auto offline = ads.createBanner("b", vg::AdSize::standardBanner(), vg::AdPosition::Top);
  std::string why;
  offline->events.failedToLoad = [&](const vg::AdError& e) { why = e.message; };
  offline->load();
  frames(1);
  EXPECT_EQ(why, "Network error.");
  EXPECT_TRUE(ads.shownBanners().empty());
}

}  // namespace
