/*
 * Compares a partner's present awakening stage with the next one and sends the request to move on.
 * The partner comes in through the window parameters, so OnSetWndParamList has to run before
 * OnOpenWindow fills the widgets. The awaken button checks the material cost again, sends the
 * partner's id and closes the window; no partner data is changed here.
 */
#include "features/partners/PartnerAwakeWindow.h"

#include <string>

#include "data/assets/LoaderManager.h"
#include "data/team/AbilityInfo.h"
#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/PartnerAwakeReq.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PartnerAwakeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
  f("mLabLevel", mLabLevel);
  f("mLabNextLevel", mLabNextLevel);
  f("mSprNowRare", mSprNowRare);
  f("mSprNowIcon", mSprNowIcon);
  f("mSprNextRare", mSprNextRare);
  f("mSprNextIcon", mSprNextIcon);
  f("mSprAbilityIcon", mSprAbilityIcon);
}

void PartnerAwakeWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAwakeUp", [this] { OnClickAwakeUp(); });
  m("OnClickSkillTips", [this] { OnClickSkillTips(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void PartnerAwakeWindow::OnSetWndParamList(const ParamList& params) {
  const auto* partner = Param<std::shared_ptr<PartnerInfo>>(params, 0);
  // A missing parameter becomes a null partner, which the open and click handlers each test for.
  mPartnerInfo = partner ? *partner : nullptr;
}

std::optional<MyWindow::ParamList> PartnerAwakeWindow::OnGetWndParamList() {
  return ParamList{mPartnerInfo};
}

void PartnerAwakeWindow::OnOpenWindow() {
  const PartnerInfo* p = mPartnerInfo.get();
  const PartnerAwakeData* now = p ? p->awakeData() : nullptr;
  LoaderManager* loader = LoaderManager::Instance();
  // An awakeCount of 2 asks for awakening 3. The id serves just to confirm that a further stage is
  // configured; none of that stage's own values are shown.
  const std::int32_t nextId = p ? p->partnerData().GetAwakeID(p->awakeCount() + 1) : 0;
  if (!now || !loader || !loader->GetConfigData<PartnerAwakeData>(nextId)) return;
  ItemWindowUtils::SetText(mLabLevel.get(), std::to_string(now->maxLevel));
  // With a current cap of 30 this shows 40, computed from kLevelStep and not read from the next
  // stage's data.
  ItemWindowUtils::SetText(mLabNextLevel.get(), std::to_string(now->maxLevel + kLevelStep));
  ItemWindowUtils::SetSprite(mSprNowRare.get(), p->masterRareIcon());
  ItemWindowUtils::SetSprite(mSprNowIcon.get(), p->icon());
  // The next frame's name is built from the quality, so quality 2 gives "master3".
  ItemWindowUtils::SetSprite(mSprNextRare.get(), "master" + std::to_string(p->quality() + 1));
  ItemWindowUtils::SetSprite(mSprNextIcon.get(), p->icon());
  if (auto ability = p->GetAwakeAbilityInfo())
    ItemWindowUtils::SetSprite(mSprAbilityIcon.get(), ability->icon());
  MatItemUI::RefreshList(mGrid.get(), now->costMat, mListMatItemUI);
}

void PartnerAwakeWindow::OnClickAwakeUp() {
  ItemWindowUtils::PlaySound("click");
  const PartnerInfo* p = mPartnerInfo.get();
  const PartnerAwakeData* now = p ? p->awakeData() : nullptr;
  if (!now) return;
  // Notice 12 at the first material short.
  if (!MatItemUI::HasMats(now->costMat)) return;
  ItemWindowUtils::Send(Message::PartnerAwakeReq(p->id));
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void PartnerAwakeWindow::OnClickSkillTips() {
  ItemWindowUtils::PlaySound("click");
  const PartnerInfo* p = mPartnerInfo.get();
  std::shared_ptr<AbilityInfo> ability = p ? p->GetAwakeAbilityInfo() : nullptr;
  // The description is requested for level 1, since the ability is being previewed and not yet
  // levelled.
  if (ability) ItemWindowUtils::OpenTips(ability->name(), ability->GetDes(1));
}

void PartnerAwakeWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
