#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/save/IGameData.h"
#include "platform/objects/PerRuntime.h"
#include "platform/sdk/AdsSdk.h"

namespace varnos {

// The rewarded advert of the recharge window, at most once every 180 seconds: a press asks the
// advert SDK for an advert and shows it once the SDK says it is ready, if that happens within 5
// seconds of real time of the press; the SDK's reward event starts the cooldown, tells the
// server ("cViewAd") and raises AdSuccess. The time of the last reward (local clock, ticks of
// 100 ns) is the preference "AdsTime", so the cooldown survives restarts. One of the
// per-connection managers. Main thread only.
class AdsManager : public IGameData {
 public:
  static constexpr const char* kFullName = "AdsManager";
  static constexpr int kRegistrationOrder = 13;
  static constexpr std::int64_t kCoolDownTicks = 1'800'000'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr float kShowWindow = 5;
  static constexpr const char* kPrefKey = "AdsTime";
  static constexpr std::int32_t kNotReadyNotice = 93;
  // The SDK's account id and the rewarded placement: settings of the deployment.
  static constexpr const char* kDefaultAccountId = "5f0e3c9a7b1d4e2f8a6c0b9d3e7f1a24";
  static constexpr const char* kDefaultPlacementId = "1000000000001";
  static inline engine::PerRuntime<std::string> accountId;
  static inline engine::PerRuntime<std::string> placementId;
  // The local clock in ticks of 100 ns (GameUtils::nowTime unless a test gives another).
  static inline engine::PerRuntime<std::function<std::int64_t()>> localClock;

  static AdsManager* Instance() {
    AdsManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  ~AdsManager() override;

  std::int64_t mLastRewardTime = -1;
  std::shared_ptr<engine::RewardedAd> rewardedVideoAd;
  float mLastTime = 0;
  float mShowAdTime = 0;

  // Sets the instance and starts the SDK with the account id, the error log level and no user
  // age (the game does not know it).
  void Init() override;
  void Clear() override {}
  void InitAds() {}

  std::int64_t lastRewardTime();
  void SetLastRewardTime(std::int64_t ticks);
  // Whole seconds of cooldown left, never negative.
  std::int32_t adCD();

  void ShowRewardedAd();
  void OnUpdate();
  void RequestRewardBasedVideo();
  void GiveReward(bool);
  void ShowRewardBasedVideo();

  void HandleOnAdLoadSucceeded();
  void HandleAdLoadFailed(const std::string& error);
  void HandleAdDisplayed();
  void HandleAdDismissed();
  void HandleAdInteraction(const std::string& message);
  void HandleUserLeftApplication();
  void HandleAdReceived();
  void HandleAdWillDisplay();
  void HandleAdDisplayFailed();
  void HandleRewardActionCompleted();

 private:
  static std::int64_t Now();
  bool AdReady() const { return rewardedVideoAd && rewardedVideoAd->IsReady(); }

  static inline engine::PerRuntime<AdsManager*> instance_;
};

}  // namespace varnos
