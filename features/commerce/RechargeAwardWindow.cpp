/*
 * Lists the recharge awards and keeps the list in step with the claims. RefreshAward reads the
 * table, lets AwardList cut and order it, and hands the rows to the scroll view; it runs at
 * opening and at the award updates the team manager raises while the window is registered. The
 * scroll view gets bare pointers, so mShown has to own the rows for as long as they are listed.
 */
#include "features/commerce/RechargeAwardWindow.h"

#include <algorithm>

#include "data/assets/LoaderManager.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/QueryRechargeAwardReq.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"

namespace varnos {

void RechargeAwardWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll);
}

void RechargeAwardWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void RechargeAwardWindow::OnInitWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  engine::Ref<RechargeAwardWindow> self(this);
  scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    RechargeAwardWindow* w = self.get();
    if (!w) return;
    w->mListRechargeAwardItemUI.clear();
    for (BetterScrollObject* c : cells)
      if (auto* cell = dynamic_cast<RechargeAwardItemUI*>(c))
        w->mListRechargeAwardItemUI.emplace_back(cell);
  };
}

void RechargeAwardWindow::OnOpenWindow() {
  // The list is filled from the claims already known before the query goes out, so the window need
  // not wait for an update to show its rows.
  RefreshAward();
  if (BetterScrollView* scroll = mScroll.get()) scroll->ResetPosition();
  ItemWindowUtils::Send(Message::QueryRechargeAwardReq());
}

void RechargeAwardWindow::OnRegisterEvent() {
  engine::Ref<RechargeAwardWindow> self(this);
  if (TeamManager* team = TeamManager::Instance())
    mToken = team->actionRechargeAwardUpdate.Add([self] {
      if (RechargeAwardWindow* w = self.get()) w->RefreshAward();
    });
}

void RechargeAwardWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) team->actionRechargeAwardUpdate.Remove(mToken);
  mToken = 0;
}

std::vector<std::shared_ptr<const RechargeAwardData>> RechargeAwardWindow::AwardList(
    std::vector<std::shared_ptr<const RechargeAwardData>> rows) {
  TeamManager* team = TeamManager::Instance();
  auto claimed = [team](const RechargeAwardData& row) {
    // Without a team manager no row counts as claimed, and the sort below goes by id alone.
    return team && team->HasRechargeAward(row.id);
  };
  int unclaimed = 0;
  // Rows are cut in table order, before the sort. If the rows at index 8 and 9 are claimed and 10
  // to 13 are not, the fourth unclaimed one is at 13 and 14 rows stay. With fewer than four
  // unclaimed past the first eight, the whole table stays.
  for (std::size_t i = kAlwaysShown; i < rows.size(); ++i) {
    if (claimed(*rows[i])) continue;
    if (++unclaimed == kUnclaimedAfter) {
      rows.resize(i + 1);
      break;
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [&claimed](const auto& a, const auto& b) {
    const bool ca = claimed(*a), cb = claimed(*b);
    return ca != cb ? !ca : a->id < b->id;
  });
  return rows;
}

void RechargeAwardWindow::RefreshAward() {
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<RechargeAwardData>() : std::nullopt;
  mShown = AwardList(rows ? *rows : std::vector<std::shared_ptr<const RechargeAwardData>>{});
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  std::vector<const void*> data;
  for (const auto& row : mShown) data.push_back(row.get());
  scroll->ClearData();
  scroll->AddItemList(&data);
}

void RechargeAwardWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
