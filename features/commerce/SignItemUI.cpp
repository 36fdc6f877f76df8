/*
 * Shows one sign-in day. SetInfo stores the row, makes its item and draws both; RefreshUI can then
 * be called again by itself when the team's sign state changes, because it reads that state from
 * TeamManager each time. A tap opens the tips for the stored item.
 */
#include "features/commerce/SignItemUI.h"

#include <string>

#include "data/tables/CommerceRows.h"
#include "data/team/ItemInfo.h"
#include "data/team/TeamManager.h"
#include "data/team/TipsFrom.h"
#include "features/items/ItemTipsWindow.h"
#include "platform/objects/GameObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SignItemUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mSprIcon", mSprIcon)("mSprRare", mSprRare)("mLabCount", mLabCount)("mTrFlag", mTrFlag);
}

void SignItemUI::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickTips", [this] { OnClickTips(); });
}

void SignItemUI::SetInfo(std::shared_ptr<const SignData> data) {
  mSignData = std::move(data);
  mItemInfo = mSignData ? ItemInfo::NewItemInfo(mSignData->itemid, mSignData->itemcount) : nullptr;
  RefreshUI();
}

void SignItemUI::RefreshUI() {
  // Without an item the icon, frame and count keep their last contents, but the mark below is
  // still updated.
  if (ItemInfo* item = mItemInfo.get()) {
    if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(item->icon());
    if (SpriteWidget* rare = mSprRare.get()) rare->SetSpriteName(item->qualityIcon());
    if (LabelWidget* count = mLabCount.get())
      count->SetText(item->count() > 1 ? std::to_string(item->count()) : std::string());
  }
  TeamManager* team = TeamManager::Instance();
  bool signed_ = false;
  if (team && mSignData) {
    const std::int32_t day = team->signDay();
    // With signDay at 3, days 1 to 3 are marked; day 4 is marked once signAward reaches 1, and day
    // 5 is not.
    signed_ = mSignData->id <= day || (mSignData->id == day + 1 && team->signAward() >= 1);
  }
  if (engine::GameObject* flag = mTrFlag.get()) flag->SetActive(signed_);
}

void SignItemUI::OnClickTips() {
  if (!mItemInfo) return;
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{mItemInfo, TipsFrom::tips});
}

}  // namespace varnos
