#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/commerce/PurchaseWindow.h"
#include "platform/base/Prefs.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

constexpr std::int64_t kSecond = AdsManager::kTicksPerSecond;

class AdsTest : public CommerceTest {
 protected:
  // A manager as the next login makes it: it reads the stored time afresh.
  AdsManager& Relogin() {
    adverts = std::make_shared<AdsManager>();
    adverts->Init();
    return *adverts;
  }
};

TEST_F(AdsTest, TheCooldownRunsFromTheStoredRewardTime) {
  EXPECT_EQ(ads->calls.front(),
            std::string("Initialize ") + AdsManager::kDefaultAccountId + " Error unknown");
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::int32_t cd;
  };
  const Case cases[] = {
      {"never watched", std::nullopt, 0},
      {"100 s ago", std::to_string(localTicks - 100 * kSecond), 80},
      {"179.5 s ago", std::to_string(localTicks - 1795 * kSecond / 10), 0},
      {"just now", std::to_string(localTicks), 180},
      {"not a number", std::string("soon"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::DeleteKey(AdsManager::kPrefKey);
    if (c.stored) engine::Prefs::SetString(AdsManager::kPrefKey, *c.stored);
    EXPECT_EQ(Relogin().adCD(), c.cd);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error, "not a number"), 1u);
  // The local clock set back an hour lengthens the wait by an hour.
  engine::Prefs::SetString(AdsManager::kPrefKey, std::to_string(localTicks - 100 * kSecond));
  AdsManager& manager = Relogin();
  localTicks -= 3600 * kSecond;
  EXPECT_EQ(manager.adCD(), 3680);
}

TEST_F(AdsTest, ARewardStartsTheCooldownTellsTheServerAndRaisesAdSuccess) {
  int successes = 0;
  EventGenerator::BindGenerator().RegisterEvent(GeneratorType::AdSuccess,
                                                On([&](const EventArgs*) { ++successes; }));
  adverts->ShowRewardedAd();  // not ready yet: a request
  EXPECT_EQ(ads->calls.back(), "Load");
  world.Step();  // loaded
  adverts->OnUpdate();
  world.Step();  // displayed, rewarded, dismissed
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(engine::Prefs::GetString(AdsManager::kPrefKey), std::to_string(localTicks));
  EXPECT_EQ(adverts->adCD(), 180);
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cViewAd"});
  // During the cooldown a press does nothing.
  const std::size_t calls = ads->calls.size();
  adverts->ShowRewardedAd();
  EXPECT_EQ(ads->calls.size(), calls);
  // An advert closed without its reward starts no cooldown.
  localTicks += 180 * kSecond;
  ads->rewards = false;
  adverts->ShowRewardedAd();
  world.Step();
  adverts->OnUpdate();
  world.Step();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(adverts->adCD(), 0);
}

TEST_F(AdsTest, AnAdvertReadyWithinFiveSecondsIsShownAndASecondPressWaitsAgain) {
  ads->loads = false;
  adverts->ShowRewardedAd();
  ASSERT_NE(ads->lastAd, nullptr);
  Run(2);
  adverts->ShowRewardedAd();  // still pending: notice 93 and a new window of five seconds
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{AdsManager::kNotReadyNotice});
  Run(4.5);
  ads->lastAd->ready = true;
  adverts->OnUpdate();
  EXPECT_EQ(ads->calls.back(), "Show");
  EXPECT_EQ(adverts->mLastTime, 0);

  // Ready only after the five seconds: nothing shows until the next press.
  localTicks += 181 * kSecond;
  world.Step();
  adverts->mLastRewardTime = 0;
  engine::Prefs::DeleteKey(AdsManager::kPrefKey);
  Relogin();
  adverts->ShowRewardedAd();
  Run(5.5);
  ads->lastAd->ready = true;
  const std::size_t calls = ads->calls.size();
  adverts->OnUpdate();
  EXPECT_EQ(ads->calls.size(), calls);
}

TEST_F(AdsTest, TheRechargeWindowCountsTheCooldownDownAndStartsAgainOnAReward) {
  engine::Prefs::SetString(AdsManager::kPrefKey, std::to_string(localTicks - 55 * kSecond));
  Relogin();
  auto* w = Open<PurchaseWindow>();
  world.Step();
  EXPECT_TRUE(w->mRefreshCD);
  EXPECT_EQ(w->mLabAds->text(), "02:05");
  localTicks += kSecond;
  world.Step();
  EXPECT_EQ(w->mLabAds->text(), "02:04");
  localTicks += 124 * kSecond;
  world.Step();
  EXPECT_EQ(w->mLabAds->text(), "Watch");
  EXPECT_FALSE(w->mRefreshCD);
  // A reward while the window is open starts the countdown at once.
  adverts->GiveReward(false);
  world.Step();
  EXPECT_EQ(w->mLabAds->text(), "03:00");
  // The advert button and its help, tapped.
  TapOn(w->transform()->Find("Body/AdTips"));
  EXPECT_TRUE(ui()->FindWindow<TipsWindow>()->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
