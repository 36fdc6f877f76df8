/*
 * Runs the achievement browser as a chain of main type, kind and achievement. Showing a tab sends
 * a query and opens the wait; the manager's update event closes the wait and refills the kind
 * list, then the achievement list, then the detail. A tap on a kind or an achievement redraws from
 * records already held, without a new query. The window keeps the selection itself, and the cells
 * ask for it through callbacks bound in OnInitWindow.
 */
#include "features/quests/AchievementWindow.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementItemUI.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/AchievementTypeInfo.h"
#include "features/quests/AchievementTypeUI.h"
#include "features/quests/ProgressionMessages.h"
#include "features/quests/ProgressionUi.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

constexpr std::int32_t kPointText = 52;
constexpr std::int32_t kProgressText = 55;
constexpr std::int32_t kRankText = 97;
constexpr std::int32_t kClaimText = 77;
constexpr std::int32_t kClaimedText = 78;

// Turns owning pointers into the untyped ones the scroll list takes. These own nothing, so the
// source records must stay alive while cells show them, and T must be the type that the list's
// cells read back.
template <class T>
std::vector<const void*> Items(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<const void*> items;
  items.reserve(list.size());
  for (const auto& entry : list) items.push_back(entry.get());
  return items;
}

// Clears before adding, so a refill replaces the old entries. An empty list just leaves the scroll
// view blank.
void Fill(BetterScrollView* scroll, const std::vector<const void*>& items) {
  if (!scroll) return;
  scroll->ClearData();
  scroll->AddItemList(&items);
  scroll->ResetPosition();
}

}  // namespace

void AchievementWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListSimpleBtnUI", mListSimpleBtnUI)("mScrollType", mScrollType)("mScrollInfo", mScrollInfo);
  f("mTrInfo", mTrInfo)("mLabName", mLabName)("mLabPoint", mLabPoint);
  f("mLabPointValue", mLabPointValue)("mLabProcess", mLabProcess);
  f("mLabProcessValue", mLabProcessValue)("mLabDes", mLabDes)("mLabMapInfo", mLabMapInfo);
  f("mLabOpName", mLabOpName)("mGridAward", mGridAward)("mTrAward", mTrAward);
  f("mTrAchievementSelect", mTrAchievementSelect);
}

void AchievementWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAward", [this] { OnClickAward(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void AchievementWindow::OnInitWindow() {
  // The callbacks hold this Ref and test it before use, so one that runs after the window is gone
  // does nothing.
  engine::Ref<AchievementWindow> self(this);
  mDicBtnUI = ProgressionUi::BindTabs<AchievementMainType>(
      mListSimpleBtnUI, "AchievementWindow", "main type", [self](AchievementMainType type) {
        if (AchievementWindow* w = self.get()) w->OnClickTab(type);
      });
  if (BetterScrollView* scroll = mScrollType.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
      AchievementWindow* w = self.get();
      if (!w) return;
      // Starts afresh, so cells from an earlier run of this callback are not kept beside the new
      // ones.
      w->mListAchievementTypeUI.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<AchievementTypeUI*>(c);
        if (!cell) continue;
        cell->actionChooseAchievementType = [self](const AchievementTypeInfo* kind) {
          if (AchievementWindow* win = self.get()) win->OnClickAchievementType(kind);
        };
        // Selection is decided by the address of the kind, not by its id, so the cells and
        // mAchievementTypeInfo must refer to the same object.
        cell->funIsSelect = [self](const AchievementTypeInfo* kind) {
          AchievementWindow* win = self.get();
          return win && kind && kind == win->mAchievementTypeInfo.get();
        };
        cell->actionSelect = [self](AchievementTypeUI* selected) {
          AchievementWindow* win = self.get();
          if (!win || !selected) return;
          // The marker is placed with the scroll view's own offset added to the cell's: a cell at
          // -80 in a view at 120 puts it at 40.
          const float y = Utils::GetLocalPositionY(selected->transform()) +
                          Utils::GetLocalPositionY(win->mScrollType->transform());
          Utils::SetLocalPositionY(win->mTrAchievementSelect.get(), y);
        };
        w->mListAchievementTypeUI.emplace_back(cell);
      }
    };
  }
  if (BetterScrollView* scroll = mScrollInfo.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
      AchievementWindow* w = self.get();
      if (!w) return;
      w->mListAchievementItemUI.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<AchievementItemUI*>(c);
        if (!cell) continue;
        cell->actionChooseInfo = [self](const AchievementInfo* info) {
          if (AchievementWindow* win = self.get()) win->OnClickAchievementInfo(info);
        };
        cell->funIsSelect = [self](const AchievementInfo* info) {
          AchievementWindow* win = self.get();
          return win && info && info == win->mAchievementInfo.get();
        };
        w->mListAchievementItemUI.emplace_back(cell);
      }
    };
  }
}

// Blanks both lists and hides the detail until the answer comes. The chosen tab, kind and
// achievement are left alone, so the query goes out for the tab shown last.
void AchievementWindow::OnOpenWindow() {
  mKinds.clear();
  mAchievements.clear();
  Fill(mScrollType.get(), {});
  Fill(mScrollInfo.get(), {});
  Utils::SetActive(mTrInfo.get(), false);
  RefreshTypeUI();
}

void AchievementWindow::OnRegisterEvent() {
  engine::Ref<AchievementWindow> self(this);
  mSubscriptions.Attach<AchievementManager>(&AchievementManager::actionAchievementUpdate, [self] {
    if (AchievementWindow* w = self.get()) w->OnAchievementUpdate();
  });
  // The awarded record is ignored, because the whole achievement list is read again.
  mSubscriptions.Attach<AchievementManager>(&AchievementManager::actionAchievementAward,
                                            [self](AchievementInfo*) {
                                              if (AchievementWindow* w = self.get())
                                                w->OnAchievementAward();
                                            });
}

void AchievementWindow::OnUnRegisterEvent() {
  mSubscriptions.Clear();
  // Closes the wait in case the window goes before its query is answered; OnAchievementUpdate
  // would no longer be called to do it.
  ProgressionUi::CloseWait();
}

// Marks the current tab and asks for its data. The lists are not touched here; OnRefreshTypeUI
// fills them once the update event arrives.
void AchievementWindow::RefreshTypeUI() {
  const engine::Color brown = ProgressionUi::Rgb(117, 76, 22);
  for (const auto& [type, ref] : mDicBtnUI) {
    SimpleBtnUI* tab = ref.get();
    if (!tab) continue;
    const bool shown = type == mAchievementType;
    ItemWindowUtils::Show(tab->normalSpr.get(), !shown);
    ItemWindowUtils::Show(tab->selectSpr.get(), shown);
    if (shown)
      ProgressionUi::SetLook(tab->nameLab.get(), ProgressionUi::Rgb(255, 247, 230), &brown);
    else
      ProgressionUi::SetLook(tab->nameLab.get(), brown);
  }
  ProgressionUi::OpenWait();
  ProgressionMessages::SendAchievementQuery(static_cast<std::int32_t>(mAchievementType));
}

// The event carries no main type, so the lists are built for the tab shown now, even if the player
// changed tabs after the query was sent.
void AchievementWindow::OnAchievementUpdate() {
  ProgressionUi::CloseWait();
  OnRefreshTypeUI();
}

void AchievementWindow::OnRefreshTypeUI() {
  AchievementManager* manager = AchievementManager::Instance();
  // A missing manager and a value that is no main type both end up as an empty tab.
  const auto* kinds = manager ? manager->GetAchievementTypes(mAchievementType) : nullptr;
  mKinds = kinds ? *kinds : std::vector<std::shared_ptr<AchievementTypeInfo>>{};
  if (mKinds.empty()) {
    // An empty tab shows nothing of the kind chosen on another tab.
    mAchievementTypeInfo.reset();
    mAchievements.clear();
    Fill(mScrollType.get(), {});
    Fill(mScrollInfo.get(), {});
    Utils::SetActive(mTrInfo.get(), false);
    return;
  }
  // Keeps the chosen kind if this tab still has it, otherwise takes the first. This comes before
  // the fill because cells ask for the selection while drawing.
  if (std::find(mKinds.begin(), mKinds.end(), mAchievementTypeInfo) == mKinds.end())
    mAchievementTypeInfo = mKinds.front();
  Fill(mScrollType.get(), Items(mKinds));
  RefreshInfoUI();
}

// A claim changes the sort order as well as the detail: the claimed step moves behind the
// unclaimed ones, so the list is rebuilt too.
void AchievementWindow::OnAchievementAward() { RefreshInfoUI(); }

void AchievementWindow::RefreshInfoUI() {
  if (!mAchievementTypeInfo) return;
  mAchievements = mAchievementTypeInfo->GetAchievementInfos();
  // With nothing chosen yet, the first in sort order is taken, which is a claimable one if there
  // is any.
  if (!mAchievementInfo && !mAchievements.empty()) mAchievementInfo = mAchievements.front();
  Fill(mScrollInfo.get(), Items(mAchievements));
  Utils::SetActive(mTrInfo.get(), mAchievementInfo != nullptr);
  if (mAchievementInfo) RefreshCurInfo();
}

void AchievementWindow::RefreshCurInfo() {
  const AchievementInfo* info = mAchievementInfo.get();
  if (!info) return;
  ItemWindowUtils::SetText(mLabName.get(), info->name());
  ItemWindowUtils::SetText(mLabPoint.get(), ItemWindowUtils::Text(kPointText) + ":");
  ItemWindowUtils::SetText(mLabPointValue.get(), std::to_string(info->addAchievementPoint()));
  // A rank is shown alone, since it is not a count towards the condition: progress 3 with
  // condition value 10 reads "3" for a rank and "3/10" for other types.
  if (info->achievementType() == AchievementType::rank) {
    ItemWindowUtils::SetText(mLabProcess.get(), ItemWindowUtils::Text(kRankText) + ":");
    ItemWindowUtils::SetText(mLabProcessValue.get(), std::to_string(info->progress()));
  } else {
    ItemWindowUtils::SetText(mLabProcess.get(), ItemWindowUtils::Text(kProgressText) + ":");
    ItemWindowUtils::SetText(mLabProcessValue.get(), std::to_string(info->progress()) + "/" +
                                                         std::to_string(info->conditionValue()));
  }
  ItemWindowUtils::SetText(mLabDes.get(), info->desStr());
  // Other types get an empty text, which wipes the map list of an achievement shown before.
  ItemWindowUtils::SetText(
      mLabMapInfo.get(),
      info->achievementType() == AchievementType::mapChallenge ? info->mapStr() : std::string());
  const bool finished = info->hasFinish();
  const bool claimed = finished && info->hasAward;
  GameUtils::RefreshFinalItemUI(mGridAward.get(), info->rewardID(), mListAwardUI, claimed, 1.0f);
  // The award object shows for a finished, unclaimed achievement and is hidden both before
  // finishing and after claiming.
  Utils::SetActive(mTrAward.get(), finished && !info->hasAward);
  if (finished)
    ItemWindowUtils::SetText(mLabOpName.get(),
                             ItemWindowUtils::Text(info->hasAward ? kClaimedText : kClaimText));
}

void AchievementWindow::OnClickTab(AchievementMainType type) {
  ItemWindowUtils::PlaySound("page");
  // A tap on the tab already shown sends no second query.
  if (type == mAchievementType) return;
  mAchievementType = type;
  RefreshTypeUI();
}

void AchievementWindow::OnClickAchievementType(const AchievementTypeInfo* kind) {
  ItemWindowUtils::PlaySound("page");
  if (!kind || kind == mAchievementTypeInfo.get()) return;
  // The cell hands over a bare pointer; finding it in mKinds gives the shared one to keep. A kind
  // that is not listed leaves the choice as it was.
  for (const auto& entry : mKinds)
    if (entry.get() == kind) mAchievementTypeInfo = entry;
  // All bound cells are redrawn, so the old one loses its mark and the new one moves the marker.
  // The kind list is not refilled, which would reset its scroll position.
  for (const auto& cell : mListAchievementTypeUI)
    if (AchievementTypeUI* c = cell.get(); c && c->kind()) c->RefreshSelect();
  RefreshInfoUI();
}

void AchievementWindow::OnClickAchievementInfo(const AchievementInfo* info) {
  ItemWindowUtils::PlaySound("page");
  if (!info || info == mAchievementInfo.get()) return;
  // As with kinds, the shared pointer is looked up by address in the list on show.
  for (const auto& entry : mAchievements)
    if (entry.get() == info) mAchievementInfo = entry;
  for (const auto& cell : mListAchievementItemUI)
    if (AchievementItemUI* c = cell.get()) c->RefreshUI();
  RefreshCurInfo();
}

void AchievementWindow::OnClickAward() {
  ItemWindowUtils::PlaySound("click");
  // Nothing is marked as claimed here; the display changes when the manager raises its award
  // event.
  if (mAchievementInfo) ProgressionMessages::SendAchievementAward(mAchievementInfo->configID());
}

void AchievementWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
