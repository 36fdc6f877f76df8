/*
 * Lists the free partners as clickable cells and hands the chosen one to TeamManager for the slot
 * and contract named by the parameters. Each refresh with a grid rebuilds the list from nothing.
 * Choosing a partner closes the window, and nothing is sent to the server from here.
 */
#include "features/partners/MercenarySelectWindow.h"

#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/partners/FormationPartnerUI.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/window/UIManager.h"

namespace varnos {

void MercenarySelectWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScrollPartner", mScrollPartner)("mGirdPartner", mGirdPartner);
}

void MercenarySelectWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void MercenarySelectWindow::OnSetWndParamList(const ParamList& params) {
  const auto* slot = Param<std::int32_t>(params, 0);
  const auto* config = Param<std::int32_t>(params, 1);
  mBtnIdx = slot ? *slot : 0;
  mConfig = config ? *config : 0;
}

void MercenarySelectWindow::RefreshUI() {
  engine::WidgetGrid* grid = mGirdPartner.get();
  if (!grid) return;
  GameUtils::ClearChildList(grid);
  // Cleared together with the grid's children, and before the team check, so the list never keeps
  // references to removed cells.
  mListPartnerUI.clear();
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  engine::Ref<MercenarySelectWindow> self(this);
  for (const auto& partner : team->GetFreeMercenary()) {
    auto* cell =
        GameUtils::GetNewUI<FormationPartnerUI>(grid->transform(), FormationPartnerUI::kTemplate);
    // A failed creation ends the loop, yet the cells made so far are still laid out below.
    if (!cell) break;
    // The handler reaches the window through a Ref and checks it on each click, so it does nothing
    // once that Ref yields null.
    cell->actionClickPartner = [self](const std::shared_ptr<PartnerInfo>& p) {
      if (MercenarySelectWindow* w = self.get()) w->OnClickPartner(p);
    };
    cell->gameObject()->SetActive(true);
    cell->SetPartnerInfo(partner);
    mListPartnerUI.emplace_back(cell);
  }
  grid->Reposition();
}

void MercenarySelectWindow::OnClickPartner(const std::shared_ptr<PartnerInfo>& partner) {
  ItemWindowUtils::PlaySound("click");
  // Without a partner the window stays open for another choice.
  if (!partner) return;
  if (TeamManager* team = TeamManager::Instance())
    team->AddMercenaryPartner(mConfig, mBtnIdx, partner);
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void MercenarySelectWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
