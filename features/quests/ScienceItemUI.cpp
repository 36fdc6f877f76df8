/*
 * Shows one science entry in a list cell and starts its purchase. Drawing and tapping both read
 * the bound ScienceInfo when they run. A purchase only sends a request, so the cell keeps its buy
 * button until it is refreshed with hasBuy set.
 */
#include "features/quests/ScienceItemUI.h"

#include <string>

#include "core/Utils.h"
#include "data/team/ScienceInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ProgressionMessages.h"

namespace varnos {

void ScienceItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon)("mLabName", mLabName)("mLabDes", mLabDes)("mLabMoney", mLabMoney);
  f("mTrBuy", mTrBuy)("mTrHasBuy", mTrHasBuy);
}

void ScienceItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickBuy", [this] { OnClickBuy(); });
}

void ScienceItemUI::RefreshUI() {
  const ScienceInfo* info = science();
  if (!info) return;
  ItemWindowUtils::SetText(mLabName.get(), info->name());
  ItemWindowUtils::SetText(mLabDes.get(), info->des());
  ItemWindowUtils::SetSprite(mSprIcon.get(), info->icon());
  Utils::SetActive(mTrBuy.get(), !info->hasBuy);
  Utils::SetActive(mTrHasBuy.get(), info->hasBuy);
  if (!info->hasBuy) ItemWindowUtils::SetText(mLabMoney.get(), std::to_string(info->needMoney()));
}

void ScienceItemUI::OnClickBuy() {
  ItemWindowUtils::PlaySound("click");
  const ScienceInfo* info = science();
  // The flag is read again at the tap, so an entry marked as bought since the last draw sends
  // nothing.
  if (!info || info->hasBuy) return;
  TeamManager* team = TeamManager::Instance();
  // Money equal to the price is enough: 500 against 500 passes, 499 gets the notice. A missing
  // team manager counts as unable to pay.
  if (!team || team->money() < info->needMoney()) {
    ItemWindowUtils::Notice(kNoMoneyNotice);
    return;
  }
  ProgressionMessages::SendBuyScience(info->configID());
}

}  // namespace varnos
