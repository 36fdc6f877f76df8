/*
 * Keeps one selected rank type and makes the town tabs and the ranking list follow it. Opening
 * takes the type from the team's last town, rebuilds the tabs and refreshes mPages; clicking
 * another tab changes the type and refreshes again. The tabs store no selection themselves:
 * callbacks attached once their list is built let them read it and report clicks. Updates from the
 * rank cache are passed to mPages along with the type shown at that moment.
 */
#include "features/quests/EndlessRankWindow.h"

#include <string>

#include "data/tables/MapRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/IRankCache.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;
using UpdateHandler = engine::Action<ServerRankType>::Handler;

std::shared_ptr<const MapData> Town(int number) {
  return ConfigRowByKey<MapData>("Scene" + std::to_string(number));
}
}  // namespace

void EndlessRankWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabMyRank", mLabMyRank);
  f("mScroll", mScroll);
  f("mScrollBtn", mScrollBtn);
}

void EndlessRankWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAwardTips", [this] { OnClickAwardTips(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void EndlessRankWindow::OnInitWindow() {
  mPages.scroll = mScroll;
  mPages.myRank = mLabMyRank;
  BetterScrollView* buttons = mScrollBtn.get();
  if (!buttons) return;
  // The callbacks capture this Ref instead of a bare this and test it on every call, so a call
  // that finds no window does nothing, or answers "not selected".
  engine::Ref<EndlessRankWindow> self(this);
  buttons->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    EndlessRankWindow* w = self.get();
    if (!w) return;
    // Emptied first so that another run of this callback does not leave the earlier cells in the
    // list twice.
    w->mListEndlessRankItemUI.clear();
    for (BetterScrollObject* c : cells) {
      auto* cell = dynamic_cast<EndlessRankItemUI*>(c);
      if (!cell) continue;
      cell->actionChooseMap = [self](ServerRankType type) {
        if (EndlessRankWindow* win = self.get()) win->OnClickChangePage(type);
      };
      cell->funIsSelect = [self](ServerRankType type) {
        EndlessRankWindow* win = self.get();
        return win && win->mServerRankType == type;
      };
      w->mListEndlessRankItemUI.emplace_back(cell);
    }
  };
}

void EndlessRankWindow::OnRegisterEvent() {
  if (IRankCache* cache = IRankCache::current())
    cache->actionRankUpdate += UpdateHandler(this, &EndlessRankWindow::OnRankUpdate);
}

void EndlessRankWindow::OnUnRegisterEvent() {
  if (IRankCache* cache = IRankCache::current())
    cache->actionRankUpdate -= UpdateHandler(this, &EndlessRankWindow::OnRankUpdate);
}

void EndlessRankWindow::OnOpenWindow() {
  // Without a row for the last town the page shown before stays.
  const TeamManager* team = TeamManager::Instance();
  if (team && team->lastTownScene)
    if (auto last = ConfigRowByKey<MapData>(*team->lastTownScene))
      mServerRankType = EndlessRankItemUI::TypeOf(*last);
  mTowns.clear();
  for (int number = 1; number <= kTowns; ++number)
    if (auto town = Town(number)) mTowns.push_back(std::move(town));
  if (BetterScrollView* buttons = mScrollBtn.get()) {
    buttons->ClearData();
    std::vector<const void*> items;
    // The list receives bare row pointers, which the cells later read through DataAs, so mTowns
    // has to keep the rows alive while they are bound.
    for (const auto& town : mTowns) items.push_back(town.get());
    buttons->AddItemList(&items);
    buttons->ResetPosition();
  }
  mPages.Refresh(mServerRankType);
}

void EndlessRankWindow::OnClickChangePage(ServerRankType type) {
  U::PlaySound("page");
  if (type == mServerRankType) return;
  // Must be stored before the cells refresh, because their funIsSelect callback compares against
  // this field.
  mServerRankType = type;
  for (const auto& cell : mListEndlessRankItemUI)
    if (EndlessRankItemUI* c = cell.get()) c->RefreshUI();
  mPages.Refresh(mServerRankType);
}

void EndlessRankWindow::OnRankUpdate(ServerRankType type) {
  mPages.OnRankUpdate(type, mServerRankType);
}

void EndlessRankWindow::OnClickAwardTips() {
  U::PlaySound("click");
  // Undoes EndlessRankItemUI::TypeOf: the remainder is the town number as long as endless_start is
  // a multiple of 100 and town numbers stay below 100.
  auto town = Town(static_cast<int>(mServerRankType) % 100);
  if (!town) return;
  // The title is the base text filled with the town name; the body has its own text per town, so
  // town 3 uses 25000 + 3 = 25003.
  U::OpenTips(U::Text(kAwardTipsText, {GameUtils::GetSceneName(*town)}),
              U::Text(kAwardTipsText + town->Number));
}

void EndlessRankWindow::OnClickClose() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
