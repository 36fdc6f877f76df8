/*
 * Shows the step between two upgrade stages and sends the request for it, finding the stage rows
 * through the recipe's own up value.
 */
#include "features/items/CombinUpWindow.h"

#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/CombinUpReq.h"

namespace varnos {

void CombinUpWindow::ReflectMethods(engine::Methods& m) {
  CombinStepWindow::ReflectMethods(m);
  m("OnClickUp", [this] { OnClickUp(); });
}

void CombinUpWindow::OnOpenWindow() {
  auto now = mCombinInfo ? mCombinInfo->GetCombinUpData(mCombinInfo->up) : nullptr;
  auto next = mCombinInfo ? mCombinInfo->GetCombinUpData(mCombinInfo->up + 1) : nullptr;
  // Both rows are needed: at stage 2 the costs come from row 2, the description and new cap from
  // row 3.
  if (!now || !next) {
    Blank();
    return;
  }
  Draw(GameUtils::GetCombinUpDes(*next), mCombinInfo->maxLevel(), next->maxLevel, now->costMat);
}

void CombinUpWindow::OnClickUp() {
  ItemWindowUtils::PlaySound("click");
  auto now = mCombinInfo ? mCombinInfo->GetCombinUpData(mCombinInfo->up) : nullptr;
  if (!now || !MatItemUI::HasMats(now->costMat)) return;
  ItemWindowUtils::Send(Message::CombinUpReq(mCombinInfo->configID()));
  Close();
}

}  // namespace varnos
