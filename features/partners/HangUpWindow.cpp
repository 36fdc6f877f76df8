/*
 * Lets the player choose a life skill, browse its spots and start or drop them, and buy extra
 * time. OnRefreshUI rebuilds the spot list for mLiveSkillType and ends in OnHangUpUpdate, which
 * redraws only what depends on the running spots. A choice edits a copy of the running list and
 * sends the whole of it; the cells follow when actionHangUpUpdate fires. Callbacks handed to
 * widgets and timers hold a Ref to the window and check it before use.
 */
#include "features/partners/HangUpWindow.h"

#include <algorithm>

#include "core/MainGame.h"
#include "core/Utils.h"
#include "core/timers/TimerManager.h"
#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/HangUpInfo.h"
#include "data/team/IGameNotice.h"
#include "data/team/ItemInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/partners/HangUpCells.h"
#include "net/messages/BetweenMessages.h"
#include "net/messages/BuyHungUpTimeReq.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

constexpr std::int32_t kMaxTimeText = 94, kTripleTimeText = 95;
constexpr std::int32_t kHelpTitle = 170, kHelpText = 171;
constexpr std::int32_t kNoticeFull = 70, kNoticeAdded = 78, kNoticeDropped = 79;
constexpr std::int32_t kNoticeBuy = 61, kNoticeMoney = 4;
constexpr std::int32_t kLeadPartnerRow = 1;

// Gives an empty string for a spot without an item.
std::string ColouredName(const HangUpInfo& spot) {
  auto item = spot.itemInfo();
  return item ? GameUtils::GetColorFormatString(item->name(), item->qualityColor()) : "";
}

// The running spots as a new list, with `spot` taken out; false when it was not there.
bool Without(std::vector<std::shared_ptr<HangUpInfo>>& list, const HangUpInfo* spot) {
  // Matched by address, not by configID: an equal spot held in another record would not be found.
  auto at = std::find_if(list.begin(), list.end(),
                         [spot](const std::shared_ptr<HangUpInfo>& s) { return s.get() == spot; });
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

// Hands out a list of its own, so callers can edit it before sending without touching the team's.
std::vector<std::shared_ptr<HangUpInfo>> Running() {
  const TeamManager* team = TeamManager::Instance();
  return team ? team->GetNowHangUpList() : std::vector<std::shared_ptr<HangUpInfo>>{};
}

}  // namespace

void HangUpWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScorllItem", mScorllItem)("mListSimpleBtnUI", mListSimpleBtnUI);
  f("mListHangUpPartner", mListHangUpPartner)("mListHangUpHarvestUI", mListHangUpHarvestUI);
  f("mLabMaxTime", mLabMaxTime)("mLabTripleTime", mLabTripleTime)("mTrProp", mTrProp);
}

void HangUpWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickBuyTriple", [this] { OnClickBuyTriple(); });
  m("OnClickHelp", [this] { OnClickHelp(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// Wires up widgets that belong to the window from the start. The spot cells are made by the scroll
// view, so theirs waits for its callback.
void HangUpWindow::OnInitWindow() {
  engine::Ref<HangUpWindow> self(this);
  for (const auto& ref : mListSimpleBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The button's object name decides its skill, ignoring case. A button whose name is no
    // LiveSkillType gets no click action and no tab state, so renaming the object in the template
    // disables the tab.
    auto type = engine::EnumParseIgnoreCase<LiveSkillType>(button->gameObject()->name());
    if (!type) continue;
    mDicBtnUI[*type] = ref;
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   t = *type](engine::GameObject*) {
      if (HangUpWindow* w = self.get()) w->OnClickTab(t);
    };
  }
  for (const auto& ref : mListHangUpHarvestUI)
    if (HangUpHarvestUI* cell = ref.get())
      cell->actionChooseHangUp = [self](const HangUpInfo* spot) {
        if (HangUpWindow* w = self.get()) w->OnClickHangUpItem(spot);
      };
  if (BetterScrollView* scroll = mScorllItem.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      HangUpWindow* w = self.get();
      if (!w) return;
      // Emptied first so that a second run of this callback does not leave old cells beside the
      // new ones.
      w->mListHangUpItemUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<HangUpItemUI*>(c);
        if (!cell) continue;
        cell->actionChooseHangUp = [self](const HangUpInfo* spot) {
          if (HangUpWindow* win = self.get()) win->OnClickChooseItem(spot);
        };
        cell->actionPressHangUp = [self](const HangUpInfo* spot, bool pressed) {
          if (HangUpWindow* win = self.get()) win->OnClickPressItem(spot, pressed);
        };
        w->mListHangUpItemUI.emplace_back(cell);
      }
    };
  }
  // Rows are found by the enum name of the property; a property without such a child gets no line.
  if (engine::Transform* props = mTrProp.get())
    for (PropertyType type : GameUtils::Read(GameUtils::showPropertyList))
      if (engine::Transform* row = props->Find(engine::EnumName(type)))
        mDicAttribute[type] =
            std::make_unique<PropertyUI>(row, row->gameObject()->GetComponent<LabelWidget>());
}

void HangUpWindow::OnOpenWindow() {
  OnRefreshUI();
  OnRefreshTime();
}

void HangUpWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionHangUpUpdate += {this, &HangUpWindow::OnHangUpUpdate};
    team->actionPropertyChange += {this, &HangUpWindow::OnTeamPropertyChange};
  }
}

void HangUpWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionHangUpUpdate -= {this, &HangUpWindow::OnHangUpUpdate};
    team->actionPropertyChange -= {this, &HangUpWindow::OnTeamPropertyChange};
  }
}

// Rebuilds everything that depends on the chosen skill. The scroll position is lost, so changes to
// the running spots alone go to OnHangUpUpdate instead.
void HangUpWindow::OnRefreshUI() {
  for (const auto& [type, ref] : mDicBtnUI)
    if (SimpleBtnUI* button = ref.get()) button->SetCurrentTab(type == mLiveSkillType);
  TeamManager* team = TeamManager::Instance();
  // mShown shares ownership of the spots, while the scroll view receives plain pointers to them;
  // it has to be kept for as long as the list is shown.
  mShown = team ? team->GetAllHangUpInfo(static_cast<std::int32_t>(mLiveSkillType))
                : std::vector<std::shared_ptr<HangUpInfo>>{};
  if (BetterScrollView* scroll = mScorllItem.get()) {
    std::vector<const HangUpInfo*> items;
    for (const auto& spot : mShown) items.push_back(spot.get());
    // Pads the list with nulls up to the count from GetRowLimitCount, and the cells draw those
    // entries as fillers.
    items.resize(static_cast<std::size_t>(
                     Utils::GetRowLimitCount(static_cast<int>(mShown.size()), kColumns, kMinRows)),
                 nullptr);
    // Old data goes first, as AddItemList would otherwise add to it.
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  mPartnerInfo = team ? team->GetPartnerByConfigID(kLeadPartnerRow) : nullptr;
  if (mPartnerInfo)
    for (auto& [type, line] : mDicAttribute)
      line->SetProperty(type, mPartnerInfo->GetProperty(type));
  OnHangUpUpdate();
}

void HangUpWindow::OnRefreshTime() {
  const TeamManager* team = TeamManager::Instance();
  const std::int32_t max = team ? team->hungUpMaxTime() : 0;
  const std::int32_t bought = team ? team->hungUpBuyTime() : 0;
  ItemWindowUtils::SetText(mLabMaxTime.get(),
                           ItemWindowUtils::Text(kMaxTimeText, {GameUtils::GetFormatTime(max)}));
  ItemWindowUtils::SetText(
      mLabTripleTime.get(),
      ItemWindowUtils::Text(kTripleTimeText, {GameUtils::GetFormatTime(bought)}));
}

// The list cells only renew their running mark. Harvest cells are filled in the order of the
// running list, and those past its end are given null, which empties a cell whose spot was
// dropped.
void HangUpWindow::OnHangUpUpdate() {
  for (const auto& ref : mListHangUpItemUI)
    if (HangUpItemUI* cell = ref.get()) cell->RefreshUI();
  const auto running = Running();
  for (std::size_t i = 0; i < mListHangUpHarvestUI.size(); ++i)
    if (HangUpHarvestUI* cell = mListHangUpHarvestUI[i].get())
      cell->SetHangUp(i < running.size() ? running[i] : nullptr);
}

// Only the two time values shown here matter, and changes during a reconnect are passed over.
void HangUpWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  if (name != PropertyName::hung_up_max_time && name != PropertyName::hung_up_buy_time) return;
  const MainGame* root = MainGame::Instance();
  if (root && root->isReconnect) return;
  OnRefreshTime();
}

void HangUpWindow::OnClickTab(LiveSkillType type) {
  ItemWindowUtils::PlaySound("page");
  // Tapping the open tab keeps the list and its scroll position.
  if (type == mLiveSkillType) return;
  mLiveSkillType = type;
  OnRefreshUI();
}

// Works as a switch: a running spot is dropped, another is added. Clearing the press first makes a
// pending ShowPressedTips give up, so a tap does not also open the tips.
void HangUpWindow::OnClickChooseItem(const HangUpInfo* spot) {
  mIsPress = false;
  mPressHangUpInfo = nullptr;
  ItemWindowUtils::PlaySound("click");
  if (!spot) return;
  auto list = Running();
  // Tried before the limit, so that a spot can still be dropped when kMaxRunning are running.
  if (Without(list, spot)) {
    ItemWindowUtils::Notice(kNoticeDropped, {ColouredName(*spot)});
  } else if (list.size() >= static_cast<std::size_t>(kMaxRunning)) {
    ItemWindowUtils::Notice(kNoticeFull);
    return;
  } else {
    TeamManager* team = TeamManager::Instance();
    // The list needs a shared record, while `spot` is a plain pointer, so the record is fetched by
    // its id.
    auto record = team ? team->GetHangUpInfo(spot->configID()) : nullptr;
    if (!record) return;
    list.push_back(std::move(record));
    ItemWindowUtils::Notice(kNoticeAdded, {ColouredName(*spot)});
  }
  // The message carries the full list, not the one change, so leaving out a running spot is what
  // drops it.
  BetweenMessages::SendHangUpList(list);
}

// Runs for both press and release. A release also starts the timer, but with mIsPress false it
// ends without tips.
void HangUpWindow::OnClickPressItem(const HangUpInfo* spot, bool pressed) {
  mIsPress = pressed;
  mPressHangUpInfo = spot;
  // One timer id serves the window for all presses; 0 means none has been taken yet.
  if (mTimerIns == 0) mTimerIns = TimerManager::GenerInstanceID();
  engine::Ref<HangUpWindow> self(this);
  TimerManager::StartTimer(mTimerIns, kPressSeconds, TimeMode::Once, [self, spot] {
    if (HangUpWindow* w = self.get()) w->ShowPressedTips(spot);
  });
}

// Opens the tips only if the window is still open and the same spot is still held. Until it is
// found in mShown, `spot` is compared only as an address, because it may have been freed since the
// press.
void HangUpWindow::ShowPressedTips(const HangUpInfo* spot) {
  if (!hasOpen() || !mIsPress || !spot || mPressHangUpInfo != spot) return;
  // The spot is looked up again: the list may have been rebuilt meanwhile.
  const auto at =
      std::find_if(mShown.begin(), mShown.end(),
                   [spot](const std::shared_ptr<HangUpInfo>& s) { return s.get() == spot; });
  if (at == mShown.end()) return;
  if (auto item = (*at)->itemInfo()) ItemWindowUtils::OpenItemTips(item, TipsFrom::tips);
}

// Taps on harvest cells can only drop. A spot that has stopped running in the meantime is not
// found, and nothing is sent.
void HangUpWindow::OnClickHangUpItem(const HangUpInfo* spot) {
  ItemWindowUtils::PlaySound("click");
  auto list = Running();
  if (!spot || !Without(list, spot)) return;
  // `spot` outlives its removal from the local list, as the tapped cell holds its own share.
  ItemWindowUtils::Notice(kNoticeDropped, {ColouredName(*spot)});
  BetweenMessages::SendHangUpList(list);
}

void HangUpWindow::OnClickBuyTriple() {
  ItemWindowUtils::PlaySound("click");
  const auto param = GameParamData::Instance.get();
  const std::int32_t price = param ? param->hangUpTripleMoney : 0;
  // Shown in whole hours with the rest cut off: 7200 gives 2, and 5400 gives 1.
  const std::int32_t seconds = param ? param->hangUpTripleTime : 0;
  IGameNotice::Confirm(kNoticeBuy,
                       [price] {
                         // The money is checked on confirming, not on asking, because the balance
                         // can change while the dialog is open. The price is the one that was
                         // shown.
                         const TeamManager* team = TeamManager::Instance();
                         if (!team || team->money() < price) {
                           ItemWindowUtils::Notice(kNoticeMoney);
                           return;
                         }
                         ItemWindowUtils::Send(Message::BuyHungUpTimeReq());
                       },
                       {std::to_string(price), std::to_string(seconds / 3600)});
}

void HangUpWindow::OnClickHelp() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kHelpTitle, kHelpText);
}

void HangUpWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
