#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/PerRuntime.h"

namespace engine {

class Runtime;

// One advert of a placement: loaded, asked whether it is ready and shown. Its events run on the
// main thread.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;

  Action<> onLoadSucceeded;
  Action<const std::string&> onLoadFailed;
  Action<> onReceived;
  Action<> onWillDisplay;
  Action<> onDisplayed;
  Action<> onDisplayFailed;
  Action<const std::string&> onInteraction;
  Action<> onUserLeftApplication;
  Action<> onDismissed;
  Action<> onRewardActionCompleted;
};

// The advertising SDK: initialised once with the game's account id, a log level and, when the
// game knows it, the user's age; it makes an advert object per placement id.
class AdsSdk {
 public:
  ENGINE_NESTED_ENUM(LogLevel, int, Error = 0, Warning = 1, Info = 2, Debug = 3)

  virtual ~AdsSdk() = default;
  virtual void Initialize(const std::string& accountId, LogLevel level,
                          std::optional<int> userAge) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& placementId) = 0;

  static AdsSdk* current() {
    AdsSdk** found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(AdsSdk* sdk) { current_ = sdk; }

 private:
  static inline PerRuntime<AdsSdk*> current_;
};

// The advert SDK's local stand-in. An advert asked to load is ready in the next frame (unless
// loads are off); shown, it reports in the next frame that it displayed, then the reward (unless
// rewards are off), then that it was dismissed, through the runtime's inbox, as the SDK reports
// from its own thread. Every call is recorded; the last advert made is kept.
class LocalAdsSdk : public AdsSdk {
 public:
  class LocalAd;

  LocalAdsSdk();

  bool loads = true;
  bool rewards = true;
  std::vector<std::string> calls;
  std::shared_ptr<LocalAd> lastAd;

  void Initialize(const std::string& accountId, LogLevel level,
                  std::optional<int> userAge) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& placementId) override;

 private:
  Runtime* runtime_;
};

class LocalAdsSdk::LocalAd : public RewardedAd, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(LocalAdsSdk& sdk, Runtime& runtime) : sdk_(sdk), runtime_(runtime) {}

  bool ready = false;

  void Load() override;
  bool IsReady() const override { return ready; }
  void Show() override;

 private:
  LocalAdsSdk& sdk_;
  Runtime& runtime_;
};

}  // namespace engine
