/*
 * Shows one challenge in a scroll list and handles its single button, whose meaning depends on the
 * challenge's state. Claimable decides both the button's look in RefreshUI and its action in
 * OnClickChallenge, so label and effect follow the same rule.
 */
#include "features/quests/ChallengeItemUI.h"

#include "core/Utils.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ProgressionMessages.h"
#include "world/manager/MapMessages.h"

namespace varnos {

void ChallengeItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mLabDes", mLabDes)("mLabLevel", mLabLevel)("mLabOpName", mLabOpName);
  f("mTrHasPass", mTrHasPass)("mBtnOp", mBtnOp);
}

void ChallengeItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChallenge", [this] { OnClickChallenge(); });
}

// Passed without the award taken gives true; not yet passed, or passed and already rewarded, gives
// false. ChallengeWindow also sorts by this.
bool ChallengeItemUI::Claimable(const ChallengeInfo& info) {
  return info.hasChallenge && !info.hasAward();
}

void ChallengeItemUI::RefreshUI() {
  const ChallengeInfo* info = challenge();
  if (!info) return;
  ItemWindowUtils::SetText(mLabName.get(), info->mapName());
  ItemWindowUtils::SetText(mLabDes.get(), info->des());
  ItemWindowUtils::SetText(mLabLevel.get(),
                           ItemWindowUtils::Text(kLevelText, {info->recommendLevel()}));
  Utils::SetActive(mTrHasPass.get(), info->hasChallenge);
  const bool claimable = Claimable(*info);
  ItemWindowUtils::SetText(mLabOpName.get(),
                           ItemWindowUtils::Text(claimable ? kClaimText : kEnterText));
  ItemWindowUtils::SetSprite(mBtnOp.get(), claimable ? "honganniu" : "huanganniu");
}

void ChallengeItemUI::OnClickChallenge() {
  ItemWindowUtils::PlaySound("click");
  const ChallengeInfo* info = challenge();
  if (!info) return;
  if (Claimable(*info)) {
    // A waiting award is claimed instead of entering; entering again takes another click once the
    // award is marked as taken.
    ProgressionMessages::SendChallengeAward(info->configID());
    return;
  }
  // Only a challenge whose award was already taken is remembered as a refight, which
  // ChallengeWindow then lists ahead of the other unclaimable ones.
  if (info->hasAward()) ChallengeInfo::lastRefightLevel = info->configID();
  if (TeamManager* team = TeamManager::Instance()) team->isChallenge = true;
  MapMessages::Instance().SendEnterMapReq(info->sceneName(), 0, 0, false);
}

}  // namespace varnos
