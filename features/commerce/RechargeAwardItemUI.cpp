/*
 * Draws one award row and claims the award on a tap. A new data item leads through OnChange to
 * RefreshUI, which fills the reward cells and then lets RefreshState pick what stands beside them,
 * from the team's claims and its recharged total. OnClickAward tests the same two facts again
 * before it sends the request, and changes nothing on the screen itself.
 */
#include "features/commerce/RechargeAwardItemUI.h"

#include "data/team/GameUtils.h"
#include "data/team/RewardInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/RechargeAwardReq.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/UIDragBetterScrollView.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void RechargeAwardItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabCount", mLabCount);
  f("mTrAward", mTrAward);
  f("mTrHasGet", mTrHasGet);
  f("mGrid", mGrid);
}

void RechargeAwardItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickAward", [this] { OnClickAward(); });
}

void RechargeAwardItemUI::RefreshUI() {
  const RechargeAwardData* row = nowInfo();
  if (!row) return;
  auto reward = RewardInfo::NewRewardInfo(row->rewardID);
  if (reward) {
    GameUtils::RefreshFinalItemUI(mGrid.get(), reward->GetAwardItemList(), mListItem, kItemScale);
    // A drag on a reward cell scrolls the list.
    for (const auto& cell : mListItem)
      if (FinalItemUI* c = cell.get()) c->gameObject()->GetOrAddComponent<UIDragBetterScrollView>();
  } else {
    // Without a reward, the cells left from the row shown before are hidden, or they would pass
    // for this row's.
    for (const auto& cell : mListItem)
      if (FinalItemUI* c = cell.get()) c->gameObject()->SetActive(false);
  }
  RefreshState();
}

void RechargeAwardItemUI::RefreshState() {
  const RechargeAwardData* row = nowInfo();
  TeamManager* team = TeamManager::Instance();
  if (!row || !team) return;
  const bool claimed = team->HasRechargeAward(row->id);
  const bool reached = team->sumMoney() >= row->money;
  // One of the three shows at a time. With 100 needed and 60 recharged the label reads 40; at 100
  // the claim button replaces it, and once claimed the mark does, whatever the total.
  ItemWindowUtils::Show(mTrHasGet.get(), claimed);
  ItemWindowUtils::Show(mTrAward.get(), !claimed && reached);
  ItemWindowUtils::Show(mLabCount.get(), !claimed && !reached);
  if (!claimed && !reached)
    ItemWindowUtils::SetText(mLabCount.get(), std::to_string(row->money - team->sumMoney()));
}

void RechargeAwardItemUI::OnClickAward() {
  ItemWindowUtils::PlaySound("click");
  const RechargeAwardData* row = nowInfo();
  TeamManager* team = TeamManager::Instance();
  if (!row || !team || team->HasRechargeAward(row->id) || team->sumMoney() < row->money) return;
  Message::RechargeAwardReq req;
  req.id = row->id;
  ItemWindowUtils::Send(req);
}

}  // namespace varnos
