/*
 * Fills a list cell from its bound ChallengeInfo whenever the binding changes, and turns a click
 * into a request to enter that challenge's map, testing the entry limits again at the click
 * instead of relying on the hidden button.
 */
#include "features/quests/CopyItemUI.h"

#include "core/Utils.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "world/manager/MapMessages.h"

namespace varnos {

void CopyItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mLabCount", mLabCount)("mLabDes", mLabDes)("mGrid", mGrid);
  f("mTrOp", mTrOp);
}

void CopyItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChallenge", [this] { OnClickChallenge(); });
}

void CopyItemUI::RefreshUI() {
  const ChallengeInfo* info = challenge();
  if (!info) return;
  ItemWindowUtils::SetText(mLabName.get(), info->mapName());
  ItemWindowUtils::SetText(mLabCount.get(), ItemWindowUtils::Text(kLeftText, {info->leftCount()}));
  ItemWindowUtils::SetText(mLabDes.get(), info->des());
  // A day count of 0 is no daily limit.
  Utils::SetActive(mTrOp.get(), info->dayCount() == 0 || info->leftCount() > 0);
  GameUtils::RefreshFinalItemUI(mGrid.get(), info->GetReward(), mListFinalItemUI, 1.0f);
}

void CopyItemUI::OnClickChallenge() {
  ItemWindowUtils::PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  // The team's overall count is tested before the challenge's own limit, and only this refusal
  // shows a notice. A missing team is treated like a count of 0.
  if (!team || team->copy_day_count() < 1) {
    ItemWindowUtils::Notice(kNoCopyNotice);
    return;
  }
  const ChallengeInfo* info = challenge();
  // A dayCount of 3 with leftCount 0 stops here silently; a dayCount of 0 passes whatever
  // leftCount says.
  if (!info || (info->dayCount() != 0 && info->leftCount() < 1)) return;
  team->isChallenge = true;
  MapMessages::Instance().SendEnterMapReq(info->sceneName(), 0, 0, false);
}

}  // namespace varnos
