/*
 * Offers formation partners in a fixed set of cells and reports the one tapped. OnInitWindow wires
 * the cells once, the parameters then set the mode and callback, and OnOpenWindow builds
 * mCandidates and deals it out to the cells by index. Choosing closes the window before the
 * callback runs, while the close button ends it without calling back.
 */
#include "features/partners/PartnerSelectWindow.h"

#include <algorithm>

#include "core/base/Debuger.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PartnerSelectWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
  f("mListPartnerSelectUI", mListPartnerSelectUI);
}

void PartnerSelectWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void PartnerSelectWindow::OnInitWindow() {
  for (const auto& cell : mListPartnerSelectUI)
    if (PartnerSelectUI* c = cell.get())
      c->actionSelectPartner = [this](const std::shared_ptr<PartnerInfo>& p) {
        OnClickSelectPartner(p);
      };
}

void PartnerSelectWindow::OnSetWndParamList(const ParamList& params) {
  const auto* type = Param<PartnerChooseType>(params, 0);
  // Without a mode parameter the window falls back to revival mode, and without a callback a
  // choice merely closes it.
  mChooseType = type ? *type : PartnerChooseType::FuHuo;
  const auto* callback = Param<Callback>(params, 1);
  actionCallBack = callback ? *callback : nullptr;
}

std::optional<MyWindow::ParamList> PartnerSelectWindow::OnGetWndParamList() {
  return ParamList{mChooseType, actionCallBack};
}

void PartnerSelectWindow::OnOpenWindow() {
  mCandidates.clear();
  if (TeamManager* team = TeamManager::Instance()) mCandidates = team->GetFormationPartner(false);
  // Tested before the revival filter, so the warning concerns an empty formation and not one in
  // which nobody is down.
  if (mCandidates.empty())
    Debuger::LogWarning("PartnerSelectWindow: the formation holds no partner");
  // Revival mode keeps partners whose dying() is at least 1; null entries are dropped in the same
  // pass.
  if (mChooseType == PartnerChooseType::FuHuo)
    std::erase_if(mCandidates, [](const auto& p) { return !p || p->dying() < 1; });
  for (std::size_t i = 0; i < mListPartnerSelectUI.size(); ++i) {
    PartnerSelectUI* cell = mListPartnerSelectUI[i].get();
    if (!cell) continue;
    // With 5 cells and 2 candidates, cells 0 and 1 are shown and 2 to 4 hidden. Candidates beyond
    // the last cell get no cell.
    const bool shown = i < mCandidates.size();
    cell->gameObject()->SetActive(shown);
    if (shown) cell->SetPartner(mCandidates[i]);
  }
  // Runs after the cells are switched on or off, so that the layout is computed for the new set.
  if (engine::WidgetGrid* grid = mGrid.get()) grid->Reposition();
}

void PartnerSelectWindow::OnClickSelectPartner(const std::shared_ptr<PartnerInfo>& partner) {
  // Taken before the close: the callback may open this window again with a new one.
  Callback callback = actionCallBack;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  if (callback) callback(partner);
}

void PartnerSelectWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
