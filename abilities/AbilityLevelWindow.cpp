/*
 * Shows one ability and asks the server to raise its level. The ability arrives as a window
 * parameter, Refresh draws it, and the team's change callback draws it again after an update. The
 * click handler changes no ability data itself, it only checks the materials and sends the
 * request.
 */
#include "abilities/AbilityLevelWindow.h"

#include "core/text/LanguageManager.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/AbilityUpReq.h"
#include "ui/window/UIManager.h"

namespace varnos {

void AbilityLevelWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabLevel", mLabLevel);
  f("mLabDes", mLabDes);
  f("mSprIcon", mSprIcon);
  f("mGrid", mGrid);
}

void AbilityLevelWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickLevelUp", [this] { OnClickLevelUp(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void AbilityLevelWindow::OnSetWndParamList(const ParamList& params) {
  const auto* ability = Param<std::shared_ptr<AbilityInfo>>(params, 0);
  // Shares ownership, so the ability stays alive while the window holds it, even if its partner
  // lets go of it.
  mAbilityInfo = ability ? *ability : nullptr;
}

void AbilityLevelWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance())
    team->actionAbilityyChange += {this, &AbilityLevelWindow::OnAbilityChange};
}

// The pair of object and method must match the one added in OnRegisterEvent, or the callback would
// stay subscribed.
void AbilityLevelWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance())
    team->actionAbilityyChange -= {this, &AbilityLevelWindow::OnAbilityChange};
}

void AbilityLevelWindow::OnAbilityChange(PartnerInfo*, AbilityInfo*, AbilityAttribute) {
  Refresh();
}

void AbilityLevelWindow::Refresh() {
  const AbilityInfo* ability = mAbilityInfo.get();
  if (!ability) {
    // Without an ability the texts are emptied and the cells get an empty cost list, so nothing of
    // an ability shown earlier remains there.
    for (LabelWidget* label : {mLabName.get(), mLabLevel.get(), mLabDes.get()})
      ItemWindowUtils::SetText(label, "");
    MatItemUI::RefreshList(mGrid.get(), {}, mListMatItemUI);
    return;
  }
  if (ability->isMaxLearnLevel()) Close();
  ItemWindowUtils::SetSprite(mSprIcon.get(), ability->icon());
  ItemWindowUtils::SetText(mLabName.get(), ability->name());
  ItemWindowUtils::SetText(mLabLevel.get(),
                           LanguageManager::Instance().GetLanguage(kLevelText, {ability->level()}));
  // The text looks one level ahead while the cost belongs to the current rank: at level 3 the
  // window describes level 4 and lists the materials stored with the present rank.
  auto next = ability->GetCurAbilityRankData(ability->level() + 1);
  ItemWindowUtils::SetText(mLabDes.get(), ability->GetAbilityPropertyDes(next.get()));
  const AbilityRankData* rank = ability->rankData();
  MatItemUI::RefreshList(
      mGrid.get(), rank ? rank->costMat : OrderedMap<std::int32_t, std::int32_t>{}, mListMatItemUI);
}

void AbilityLevelWindow::OnClickLevelUp() {
  ItemWindowUtils::PlaySound("click");
  if (!mAbilityInfo) return;
  const AbilityRankData* rank = mAbilityInfo->rankData();
  // Missing materials end the click here, before a request is sent.
  if (rank && !MatItemUI::HasMats(rank->costMat)) return;
  ItemWindowUtils::Send(Message::AbilityUpReq(mAbilityInfo->id()));
}

void AbilityLevelWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  Close();
}

void AbilityLevelWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
