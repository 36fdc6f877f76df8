/*
 * Plays an advert SDK without a network: calls are recorded at once, while the events are posted
 * to the runtime and run later. The two switches, loads and rewards, decide which events follow.
 */
#include "platform/sdk/AdsSdk.h"

#include "platform/objects/Runtime.h"

namespace engine {

LocalAdsSdk::LocalAdsSdk() : runtime_(&Runtime::Require()) {}

void LocalAdsSdk::Initialize(const std::string& accountId, LogLevel level,
                             std::optional<int> userAge) {
  calls.push_back("Initialize " + accountId + " " + std::string(EnumName(level)) + " " +
                  (userAge ? std::to_string(*userAge) : std::string("unknown")));
}

std::shared_ptr<RewardedAd> LocalAdsSdk::CreateRewardedAd(const std::string& placementId) {
  calls.push_back("CreateRewardedAd " + placementId);
  lastAd = std::make_shared<LocalAd>(*this, *runtime_);
  return lastAd;
}

void LocalAdsSdk::LocalAd::Load() {
  sdk_.calls.push_back("Load");
  if (!sdk_.loads) return;
  // The posted work holds the ad weakly, so an ad dropped before delivery reports nothing.
  // weak_from_this needs the shared owner that CreateRewardedAd makes.
  std::weak_ptr<LocalAd> weak = weak_from_this();
  runtime_.Post([weak] {
    auto ad = weak.lock();
    if (!ad) return;
    ad->ready = true;
    ad->onReceived();
    ad->onLoadSucceeded();
  });
}

void LocalAdsSdk::LocalAd::Show() {
  sdk_.calls.push_back("Show");
  if (!ready) {
    std::weak_ptr<LocalAd> weak = weak_from_this();
    runtime_.Post([weak] {
      if (auto ad = weak.lock()) ad->onDisplayFailed();
    });
    return;
  }
  // Cleared at once, not on delivery, so a second Show without a new Load ends in onDisplayFailed.
  ready = false;
  // Read now, so switching rewards later does not alter this showing.
  const bool earned = sdk_.rewards;
  std::weak_ptr<LocalAd> weak = weak_from_this();
  runtime_.Post([weak, earned] {
    auto ad = weak.lock();
    if (!ad) return;
    ad->onWillDisplay();
    ad->onDisplayed();
    if (earned) ad->onRewardActionCompleted();
    ad->onDismissed();
  });
}

}  // namespace engine
