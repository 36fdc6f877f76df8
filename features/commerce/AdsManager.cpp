/*
 * Runs the rewarded advert from press to reward. ShowRewardedAd either shows a loaded advert at
 * once or requests one and marks the press as waiting in mLastTime, which OnUpdate polls until the
 * advert is ready or the window has passed. The SDK's events come back through handlers that look
 * up the current manager, and the reward event alone leads to GiveReward. That stores the reward
 * time from which adCD works out the cooldown, and this in turn blocks further presses.
 */
#include "features/commerce/AdsManager.h"

#include <limits>

#include "core/base/Debuger.h"
#include "core/base/Parse.h"
#include "core/events/EventGenerator.h"
#include "data/GameDataManager.h"
#include "data/team/GameUtils.h"
#include "features/commerce/CommerceUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/ViewAdReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Prefs.h"
#include "platform/objects/Time.h"

namespace varnos {

void AdsManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<AdsManager>(); });
}

AdsManager::~AdsManager() {
  // A newer manager may already have taken the slot in Init, so the pointer is cleared only when
  // it still names this object.
  if (Instance() == this) instance_ = nullptr;
}

void AdsManager::Init() {
  instance_ = this;
  if (engine::AdsSdk* sdk = engine::AdsSdk::current()) {
    // The conditional yields a temporary string, and binding it to the const reference keeps it
    // alive until the end of the block.
    const std::string& id = accountId->empty() ? std::string(kDefaultAccountId) : *accountId;
    sdk->Initialize(id, engine::AdsSdk::LogLevel::Error, std::nullopt);
  }
}

std::int64_t AdsManager::Now() {
  // Both an unset clock and an empty function fall back to the game's own time.
  const auto* clock = localClock.find();
  return clock && *clock ? (*clock)() : GameUtils::nowTime();
}

std::int64_t AdsManager::lastRewardTime() {
  // A negative value means the preference has not been read yet; after the first read the cached
  // time answers and the preference is left alone.
  if (mLastRewardTime >= 0) return mLastRewardTime;
  // Without a usable stored time, the last reward counts as exactly one full cooldown ago, so adCD
  // gives 0 and the first advert is allowed at once.
  std::int64_t value = Now() - kCoolDownTicks;
  if (engine::Prefs::HasKey(kPrefKey)) {
    const std::string text = engine::Prefs::GetString(kPrefKey);
    if (auto stored = Parse::Int64(text)) {
      value = *stored;
    } else {
      Debuger::LogError("AdsManager: the stored advert time is not a number; no cooldown runs", 0);
    }
  }
  mLastRewardTime = value;
  return value;
}

// Updates the cache together with the preference, as lastRewardTime does not read the preference
// again once the cache is filled. The ticks are kept as decimal text, the form Parse::Int64 reads
// back.
void AdsManager::SetLastRewardTime(std::int64_t ticks) {
  mLastRewardTime = ticks;
  engine::Prefs::SetString(kPrefKey, std::to_string(ticks));
}

// Takes last reward plus cooldown minus now. With a reward 60 seconds ago, 1,800,000,000 -
// 600,000,000 leaves 1,200,000,000 ticks, or 120 seconds. Less than one whole second left already
// counts as 0, so the advert opens up to a second early.
std::int32_t AdsManager::adCD() {
  const std::int64_t last = lastRewardTime();
  // In wrapping arithmetic, as a far-off stored time gives; the division truncates to zero.
  const auto left = static_cast<std::int64_t>(static_cast<std::uint64_t>(last) + kCoolDownTicks -
                                              static_cast<std::uint64_t>(Now()));
  // Only the low 32 bits of the quotient are kept, and a result that comes out negative is
  // reported as no cooldown.
  const auto seconds = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(left / kTicksPerSecond)));
  return seconds < 0 ? 0 : seconds;
}

void AdsManager::ShowRewardedAd() {
  if (adCD() > 0) return;
  const float now = engine::Time::realtimeSinceStartup();
  // Zero means no press is waiting, and denorm_min is the smallest positive float, so this tests
  // for any time above zero. A further press while one waits shows the notice and restarts the
  // window from now, keeping the advert already requested.
  if (mLastTime > std::numeric_limits<float>::denorm_min()) {
    ItemWindowUtils::Notice(kNotReadyNotice);
    mLastTime = now;
    return;
  }
  // An advert that is ready now is shown directly; mLastTime stays zero, so OnUpdate has nothing
  // to do.
  if (AdReady()) {
    mShowAdTime = now;
    rewardedVideoAd->Show();
    return;
  }
  mLastTime = now;
  RequestRewardBasedVideo();
  Debuger::Log("AdsManager: the rewarded video is not ready yet", 0);
}

// Shows the advert a waiting press asked for. For a press at 100.0 seconds, an advert ready at
// 103.0 is shown, while one that becomes ready at 105.5 is not, since 5.5 exceeds kShowWindow.
void AdsManager::OnUpdate() {
  if (mLastTime <= std::numeric_limits<float>::denorm_min()) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - mLastTime > kShowWindow || !AdReady()) return;
  mShowAdTime = now;
  rewardedVideoAd->Show();
  // Ends the waiting press; otherwise the next update inside the window could call Show again.
  mLastTime = 0;
}

void AdsManager::RequestRewardBasedVideo() {
  engine::AdsSdk* sdk = engine::AdsSdk::current();
  if (!sdk) {
    Debuger::LogError("AdsManager: no advert SDK; no advert can be shown", 0);
    return;
  }
  const std::string& id = placementId->empty() ? std::string(kDefaultPlacementId) : *placementId;
  // The new advert replaces the one held before, so its handlers have to be attached anew on each
  // request.
  rewardedVideoAd = sdk->CreateRewardedAd(id);
  if (!rewardedVideoAd) return;
  // The events reach the manager of the moment: a new login makes a new one.
  auto on = [](void (AdsManager::*handler)()) {
    // Captures just the member pointer, not a manager, so an event that arrives when there is no
    // manager does nothing.
    return [handler] {
      if (AdsManager* self = Instance()) (self->*handler)();
    };
  };
  rewardedVideoAd->onLoadSucceeded.Add(on(&AdsManager::HandleOnAdLoadSucceeded));
  rewardedVideoAd->onLoadFailed.Add([](const std::string& error) {
    if (AdsManager* self = Instance()) self->HandleAdLoadFailed(error);
  });
  rewardedVideoAd->onDisplayed.Add(on(&AdsManager::HandleAdDisplayed));
  rewardedVideoAd->onDismissed.Add(on(&AdsManager::HandleAdDismissed));
  rewardedVideoAd->onInteraction.Add([](const std::string& message) {
    if (AdsManager* self = Instance()) self->HandleAdInteraction(message);
  });
  rewardedVideoAd->onUserLeftApplication.Add(on(&AdsManager::HandleUserLeftApplication));
  rewardedVideoAd->onReceived.Add(on(&AdsManager::HandleAdReceived));
  rewardedVideoAd->onDisplayFailed.Add(on(&AdsManager::HandleAdDisplayFailed));
  rewardedVideoAd->onWillDisplay.Add(on(&AdsManager::HandleAdWillDisplay));
  rewardedVideoAd->onRewardActionCompleted.Add(on(&AdsManager::HandleRewardActionCompleted));
  // Loading starts after the handlers are attached, so that no load event can come before its
  // listener.
  rewardedVideoAd->Load();
}

// Starts the cooldown before telling the server and the listeners, so a listener that asks adCD
// during AdSuccess already sees it running. The argument has no effect.
void AdsManager::GiveReward(bool) {
  SetLastRewardTime(Now());
  NetworkManager::Instance().SendMsgToServer(Message::ViewAdReq());
  EventGenerator::FireEvent(GeneratorType::AdSuccess);
}

void AdsManager::ShowRewardBasedVideo() {
  if (AdReady()) {
    rewardedVideoAd->Show();
  } else {
    Debuger::Log("AdsManager: the rewarded video is not ready", 0);
  }
}

void AdsManager::HandleOnAdLoadSucceeded() { Debuger::Log("AdsManager: advert loaded", 0); }
void AdsManager::HandleAdLoadFailed(const std::string& error) {
  Debuger::LogWarning("AdsManager: the advert failed to load: " + error, 0);
}
void AdsManager::HandleAdDisplayed() { Debuger::Log("AdsManager: advert displayed", 0); }
void AdsManager::HandleAdDismissed() { Debuger::Log("AdsManager: advert dismissed", 0); }
void AdsManager::HandleAdInteraction(const std::string& message) {
  Debuger::Log("AdsManager: advert interaction: " + message, 0);
}
void AdsManager::HandleUserLeftApplication() {
  Debuger::Log("AdsManager: the player left for the advert", 0);
}
void AdsManager::HandleAdReceived() { Debuger::Log("AdsManager: advert received", 0); }
void AdsManager::HandleAdWillDisplay() { Debuger::Log("AdsManager: advert will display", 0); }
void AdsManager::HandleAdDisplayFailed() {
  Debuger::LogWarning("AdsManager: the advert could not be displayed", 0);
}
// The only advert event that grants anything; the other handlers just log, so a dismissed advert
// without this event starts no cooldown.
void AdsManager::HandleRewardActionCompleted() {
  Debuger::Log("AdsManager: advert reward earned", 0);
  GiveReward(false);
}

}  // namespace varnos
