/*
 * Runs the contract window from town to slot. Opening fills the town list and picks its first
 * entry; OnClickChangePage loads that town's contract records, and RefreshLevel names the tabs and
 * redraws everything below them. The handlers for slots, starting and collecting all act on
 * mCurMercenaryInfo, the current contract. Slot removals go through TeamManager and starts and
 * collections go out as messages, while the display follows through the actionMercenaryRefresh
 * event and the per-frame progress update.
 */
#include "features/partners/MercenaryWindow.h"

#include <algorithm>
#include <cmath>

#include "core/GameTime.h"
#include "core/base/Parse.h"
#include "data/tables/MapRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "data/team/MercenaryInfo.h"
#include "data/team/RewardInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/partners/MercenaryPartnerUI.h"
#include "net/messages/MercenaryAwardReq.h"
#include "net/messages/MercenarySetReq.h"
#include "platform/base/Text.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"
#include "world/views/TownListUI.h"

namespace varnos {
namespace {

constexpr std::int32_t kTownTipsTitle = 172, kTownTipsText = 173;
constexpr std::int32_t kHelpTitle = 168, kHelpText = 169;
// Hours that InitUI shows until RefreshItem replaces them with an open contract's own times.
constexpr std::int32_t kDefaultOneHours = 3, kDefaultEightHours = 24;
constexpr const char* kScenePrefix = "Scene";

std::string Hours(std::int32_t hours) {
  return std::to_string(hours) + ItemWindowUtils::Text(MercenaryWindow::kHoursText);
}

// Accepts a null record, so callers may dereference the contract once this returns true.
bool Opened(const std::shared_ptr<MercenaryInfo>& m) { return m && m->isOpen(); }

}  // namespace

void MercenaryWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListTabBtnUI", mListTabBtnUI)("mListPartnerUI", mListPartnerUI)("mSprOne", mSprOne);
  f("mSprEight", mSprEight)("mSliState", mSliState)("mSprAward", mSprAward)("mLabTime", mLabTime);
  f("mLabOneTime", mLabOneTime)("mLabEightTime", mLabEightTime)("mLabEfficiency", mLabEfficiency);
  f("mLabStateValue", mLabStateValue)("mScrollBtn", mScrollBtn)("mScrollItem", mScrollItem);
}

void MercenaryWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickOne", [this] { OnClickOne(); });
  m("OnClickEight", [this] { OnClickEight(); });
  m("OnClickAward", [this] { OnClickAward(); });
  m("OnClickHelp", [this] { OnClickHelp(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

std::vector<std::shared_ptr<IComonIconInfo>> MercenaryWindow::RewardItems(
    const std::string& rewards) {
  std::vector<std::shared_ptr<ItemInfo>> items;
  for (std::string_view part : engine::Split(rewards, ",", engine::EmptyFields::Drop)) {
    auto id = Parse::Int32(part);
    // Each part is a reward row id; an unreadable or unknown one is skipped without dropping the
    // rest.
    auto reward = id ? RewardInfo::NewRewardInfo(*id) : nullptr;
    if (!reward) continue;
    for (const auto& item : reward->GetAwardItems()) {
      if (!item) continue;
      // Items are compared by row id alone, so a repeat from a later reward is dropped whole and
      // its count is not added to the first.
      const bool known = std::any_of(items.begin(), items.end(), [&](const auto& held) {
        return held->configId() == item->configId();
      });
      if (!known) items.push_back(item);
    }
  }
  // Items 10, 11 and 12 with qualities 3, 5 and 5 come out as 12, 11, 10.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->configId() > b->configId();
  });
  return {items.begin(), items.end()};
}

void MercenaryWindow::OnInitWindow() {
  engine::Ref<MercenaryWindow> self(this);
  for (std::size_t i = 0; i < mListTabBtnUI.size(); ++i) {
    SimpleBtnUI* button = mListTabBtnUI[i].get();
    if (!button) continue;
    const auto index = static_cast<std::int32_t>(i);
    // The key is the button's position in mListTabBtnUI. A null button leaves a gap rather than
    // shifting the later ones, so tab 2 still means record 2.
    mDicTabBtnUI[index] = mListTabBtnUI[i];
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   index](engine::GameObject*) {
      if (MercenaryWindow* w = self.get()) w->OnClickChangeHung(index);
    };
  }
  for (const auto& ref : mListPartnerUI)
    if (MercenaryPartnerUI* cell = ref.get())
      cell->actionClickPartner = [self](std::int32_t slot,
                                        const std::shared_ptr<PartnerInfo>& partner) {
        if (MercenaryWindow* w = self.get()) w->OnClickChangePet(slot, partner);
      };
  // Town cells are made by the scroll view, so their click handler is attached when it reports
  // them. Cells of another type are passed over.
  if (BetterScrollView* towns = mScrollBtn.get())
    towns->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      for (BetterScrollObject* c : made)
        if (auto* cell = dynamic_cast<TownListUI*>(c))
          cell->actionChooseMap = [self](const MapData* map) {
            if (MercenaryWindow* w = self.get()) w->OnClickChangePage(map);
          };
    };
}

void MercenaryWindow::OnOpenWindow() {
  const TeamManager* team = TeamManager::Instance();
  // Without a TeamManager the count is 0 and every town is listed as not reached.
  const std::int32_t reached = team ? team->townNumber() : 0;
  mTowns.clear();
  mTownRows.clear();
  for (std::int32_t i = kFirstTown; i <= kLastTown; ++i) {
    // A null entry stands for a town not yet reached; clicking it opens the tips in
    // OnClickChangePage. With 4 reached, towns 2 to 4 are looked up and 5 to 8 become null. A
    // reached town without a row gets no entry at all.
    if (reached < i) {
      mTowns.push_back(nullptr);
      continue;
    }
    auto row = ConfigRowByKey<MapData>(kScenePrefix + std::to_string(i));
    if (!row) continue;
    // mTowns holds bare pointers and mTownRows owns the rows behind them, so the two must be
    // filled and cleared together. The pointer is taken before the move below empties row.
    mTowns.push_back(row.get());
    mTownRows.push_back(std::move(row));
  }
  if (BetterScrollView* towns = mScrollBtn.get()) {
    towns->ClearData();
    towns->AddItemList(mTowns);
    towns->ResetPosition();
  }
  if (!mTowns.empty()) OnClickChangePage(mTowns.front());
  // OnClickChangePage returns before its own redraw for a null town or one without contracts; this
  // call covers those cases from the records still held.
  RefreshLevel();
}

void MercenaryWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance())
    team->actionMercenaryRefresh += {this, &MercenaryWindow::OnRefreshPartnerUI};
}

void MercenaryWindow::OnUnRegisterEvent() {
  // Must name the same object and method as the add in OnRegisterEvent, or the subscription would
  // stay behind.
  if (TeamManager* team = TeamManager::Instance())
    team->actionMercenaryRefresh -= {this, &MercenaryWindow::OnRefreshPartnerUI};
  for (const auto& ref : mListPartnerUI)
    if (MercenaryPartnerUI* cell = ref.get()) cell->Recycle();
}

void MercenaryWindow::OnClickChangePage(const MapData* map) {
  if (!map) {
    ItemWindowUtils::OpenTips(kTownTipsTitle, kTownTipsText);
    return;
  }
  // A town without contracts leaves the page shown so far untouched.
  if (map->mercenaryLevel.empty()) return;
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  mlstMercenaryData.clear();
  for (std::string_view part : engine::Split(map->mercenaryLevel, ",", engine::EmptyFields::Drop)) {
    auto id = Parse::Int32(part);
    // Ids without a contract row are skipped, so a tab's index counts usable records and not
    // positions in the row's text.
    if (!id || !ConfigRow<MercenaryData>(*id)) continue;
    if (auto record = team->InitMercenary(*id)) mlstMercenaryData.push_back(std::move(record));
  }
  if (!mlstMercenaryData.empty()) {
    // The first record becomes current even when it is locked; RefreshItem and RefreshPartnerUI
    // then leave InitUI's defaults on screen.
    mTabBtn = 0;
    mCurMercenaryInfo = mlstMercenaryData.front();
  }
  RefreshLevel();
}

void MercenaryWindow::RefreshLevel() {
  if (mlstMercenaryData.empty()) return;
  for (const auto& [index, ref] : mDicTabBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    const auto i = static_cast<std::size_t>(index);
    // The bounds check comes first because there can be more tab buttons than records; spare tabs
    // read as locked, like closed contracts.
    const bool open = i < mlstMercenaryData.size() && Opened(mlstMercenaryData[i]);
    ItemWindowUtils::SetText(button->nameLab.get(), open ? mlstMercenaryData[i]->name()
                                                         : ItemWindowUtils::Text(kLockedText));
  }
  // InitUI has to run first: the two calls after it return early for a locked contract and would
  // otherwise leave the previous contract's award, progress and partners showing.
  InitUI();
  RefreshItem();
  RefreshPartnerUI();
}

void MercenaryWindow::InitUI() {
  for (const auto& [index, ref] : mDicTabBtnUI)
    if (SimpleBtnUI* button = ref.get()) button->SetSelected(false);
  ItemWindowUtils::Show(mScrollItem.get(), false);
  ItemWindowUtils::Show(mSliState.get(), false);
  ItemWindowUtils::Show(mSprOne.get(), true);
  ItemWindowUtils::Show(mSprEight.get(), true);
  ItemWindowUtils::SetText(mLabOneTime.get(), Hours(kDefaultOneHours));
  ItemWindowUtils::SetText(mLabEightTime.get(), Hours(kDefaultEightHours));
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (MercenaryPartnerUI* cell = mListPartnerUI[i].get())
      cell->SetPartner(static_cast<std::int32_t>(i), nullptr);
}

void MercenaryWindow::RefreshItem() {
  if (!Opened(mCurMercenaryInfo)) return;
  const MercenaryInfo& m = *mCurMercenaryInfo;
  const MercenaryData* row = m.mercenaryData();
  for (const auto& [index, ref] : mDicTabBtnUI)
    if (SimpleBtnUI* button = ref.get()) button->SetSelected(index == mTabBtn);
  if (row && !row->reward.empty()) {
    // Kept in a member so that awardItems() reports what the cells were drawn from.
    mAwardItems = RewardItems(row->reward);
    ItemWindowUtils::Show(mScrollItem.get(), true);
    GameUtils::RefreshFinalItemUI(mScrollItem.get(), mAwardItems, mListFinalItemUI, 1.0f);
  }
  // A running contract swaps both start buttons for the progress bar, and the return skips the
  // start labels, which are hidden then.
  if (m.running()) {
    ItemWindowUtils::Show(mSliState.get(), true);
    ItemWindowUtils::Show(mSprOne.get(), false);
    ItemWindowUtils::Show(mSprEight.get(), false);
    ShowProgress(true);
    return;
  }
  ItemWindowUtils::Show(mSliState.get(), false);
  ItemWindowUtils::Show(mSprOne.get(), true);
  ItemWindowUtils::Show(mSprEight.get(), true);
  // The hour labels depend on the partner count, so after a slot changes this method must run
  // again, not just RefreshPartnerUI.
  const std::int32_t n = m.GetPartnerCount();
  const std::string hours = ItemWindowUtils::Text(kHoursText);
  ItemWindowUtils::SetText(mLabOneTime.get(),
                           MercenaryInfo::HoursText(row ? row->oneTime : 0, n) + hours);
  ItemWindowUtils::SetText(mLabEightTime.get(),
                           MercenaryInfo::HoursText(row ? row->eightTime : 0, n) + hours);
}

void MercenaryWindow::ShowProgress(bool withTime) {
  // Dereferences without a check, so callers must make sure there is a current contract;
  // RefreshItem and OnUpdate both do.
  const MercenaryInfo& m = *mCurMercenaryInfo;
  const std::int64_t now = GameTime::CurrentTime();
  // The finished state sets the time text even when withTime is false, so a per-frame call can
  // switch the window to done without a full refresh.
  if (now >= m.endTime) {
    if (engine::ProgressBar* bar = mSliState.get()) bar->SetValue(1);
    ItemWindowUtils::SetText(mLabStateValue.get(), "100%");
    ItemWindowUtils::SetText(mLabTime.get(), ItemWindowUtils::Text(kDoneText));
    return;
  }
  // The return above leaves only a positive difference, so the unsigned cast meets no negative
  // value.
  const auto left = static_cast<float>(static_cast<std::uint32_t>(m.endTime - now));
  // A record without a length shows a full bar rather than dividing by zero.
  float p = m.duration > 0 ? 1.0f - left / static_cast<float>(m.duration) : 1.0f;
  // A remaining time longer than the duration would give a negative share. With a duration of
  // 7200, 1800 left gives 0.75, while 9000 left gives -0.25 and is raised to 0.
  if (p < 0) p = 0;
  if (engine::ProgressBar* bar = mSliState.get()) bar->SetValue(p);
  // The cast drops the fraction, so 0.999 reads as 99%.
  ItemWindowUtils::SetText(mLabStateValue.get(), std::to_string(static_cast<int>(p * 100)) + "%");
  // Calls from OnUpdate stop here: they move the bar and the percentage but leave the time text
  // from the last RefreshItem.
  if (!withTime) return;
  const auto whole = static_cast<std::int32_t>(left);
  std::string text;
  // Units are rounded down and the limits are strict: 7300 seconds reads as 2 hours, exactly 3600
  // as 60 minutes, and 60 or less as 1 minute.
  if (left > 3600)
    text = std::to_string(whole / 3600) + ItemWindowUtils::Text(kHoursText);
  else if (left > 60)
    text = std::to_string(whole / 60) + ItemWindowUtils::Text(kMinutesText);
  else
    text = "1" + ItemWindowUtils::Text(kMinutesText);
  ItemWindowUtils::SetText(mLabTime.get(), text);
}

void MercenaryWindow::RefreshPartnerUI() {
  if (!Opened(mCurMercenaryInfo)) return;
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (MercenaryPartnerUI* cell = mListPartnerUI[i].get()) {
      const auto slot = static_cast<std::int32_t>(i);
      cell->SetPartner(slot, mCurMercenaryInfo->GetPartnerAt(slot));
    }
  // The result is used as a text id, not shown as a number; 0 empties the label.
  const std::int32_t text = mCurMercenaryInfo->GetCombatFight();
  ItemWindowUtils::SetText(mLabEfficiency.get(), text == 0 ? "" : ItemWindowUtils::Text(text));
}

void MercenaryWindow::OnUpdate() {
  if (mCurMercenaryInfo && mCurMercenaryInfo->running()) ShowProgress(false);
}

void MercenaryWindow::OnRefreshPartnerUI(MercenaryInfo* record) {
  if (record) {
    TeamManager* team = TeamManager::Instance();
    // The event passes a bare pointer, so the shared record is looked up by its id before the
    // window keeps it. If the lookup finds none, the current contract stays; a null record only
    // redraws.
    if (auto held = team ? team->GetMercenary(record->configID()) : nullptr)
      mCurMercenaryInfo = std::move(held);
  }
  RefreshItem();
  RefreshPartnerUI();
}

void MercenaryWindow::OnClickChangeHung(std::int32_t index) {
  ItemWindowUtils::PlaySound("click");
  mTabBtn = index;
  // The negative test must come before the cast, which would turn -1 into a huge index. Tabs
  // beyond the loaded records do nothing more.
  if (index < 0 || static_cast<std::size_t>(index) >= mlstMercenaryData.size()) return;
  const auto& contract = mlstMercenaryData[static_cast<std::size_t>(index)];
  if (Opened(contract)) {
    mCurMercenaryInfo = contract;
    RefreshItem();
    RefreshPartnerUI();
    return;
  }
  // The contract can be dereferenced although Opened failed: OnClickChangePage stores no null
  // records, so this one is merely closed.
  const MercenaryData* row = contract->mercenaryData();
  if (row) ItemWindowUtils::OpenTips(row->tipOneLid, row->tipTwoLid);
}

void MercenaryWindow::OnClickChangePet(std::int32_t slot,
                                       const std::shared_ptr<PartnerInfo>& partner) {
  // The slots of a running contract cannot be changed, and such a click makes no sound.
  if (!Opened(mCurMercenaryInfo) || mCurMercenaryInfo->running()) return;
  ItemWindowUtils::PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  UIManager* ui = UIManager::Instance();
  const std::int32_t config = mCurMercenaryInfo->configID();
  // A filled slot is emptied by the click, while an empty one opens the selection window. That
  // window reads its parameters by position, slot first and contract id second.
  if (partner) {
    if (team) team->DelMercenaryPartner(config, slot);
  } else if (ui) {
    ui->OpenWindowByName("MercenarySelectWindow", UIManager::ParamList{slot, config}, false);
  }
}

void MercenaryWindow::StartContract(std::int32_t length) {
  ItemWindowUtils::PlaySound("click");
  if (!mCurMercenaryInfo || mCurMercenaryInfo->running()) return;
  // Only filled slots share the length; a contract nobody goes on is not started.
  const std::int32_t time = mCurMercenaryInfo->ContractTime(length);
  if (mCurMercenaryInfo->GetPartnerCount() == 0 || time <= 0) return;
  // The display is not switched here; the buttons give way to the progress bar when RefreshItem
  // next finds the contract running.
  ItemWindowUtils::Send(Message::MercenarySetReq(time, mCurMercenaryInfo->configID(),
                                                 mCurMercenaryInfo->MercenaryToString()));
}

void MercenaryWindow::OnClickOne() {
  const MercenaryData* row = mCurMercenaryInfo ? mCurMercenaryInfo->mercenaryData() : nullptr;
  // Passes the row's full length, since StartContract works out the shared time itself. Without a
  // current contract the call still plays the click and then returns.
  StartContract(row ? row->oneTime : 0);
}

void MercenaryWindow::OnClickEight() {
  const MercenaryData* row = mCurMercenaryInfo ? mCurMercenaryInfo->mercenaryData() : nullptr;
  StartContract(row ? row->eightTime : 0);
}

void MercenaryWindow::OnClickAward() {
  ItemWindowUtils::PlaySound("click");
  // Uses the same comparison as ShowProgress, so collecting becomes possible at the moment the
  // done text appears.
  if (!mCurMercenaryInfo || GameTime::CurrentTime() < mCurMercenaryInfo->endTime) return;
  ItemWindowUtils::Send(Message::MercenaryAwardReq(mCurMercenaryInfo->configID()));
}

void MercenaryWindow::OnClickHelp() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kHelpTitle, kHelpText);
}

void MercenaryWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
