/*
 * Runs three brave-task dialogs: taking a published task, spending an item to release a new one,
 * and showing what was released. For the first and last, OnSetWndParamList stores the parameters
 * and OnOpenWindow uses them to find the task's row and fill the labels and reward grid. The
 * clicks that send a request first compare the counts, gold or items held on the client, and show
 * a notice instead of sending when a limit is hit. The release window also follows bag changes, so
 * its two cells keep their counts current while it stays open.
 */
#include "features/quests/BraveTaskDialogs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameTime.h"
#include "core/Utils.h"
#include "data/tables/QuestRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/IBagCounts.h"
#include "data/team/ItemInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/ReleaseTaskReq.h"
#include "net/messages/TaskAuctionReq.h"
#include "platform/base/Log.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

constexpr float kRewardScale = 0.9f;
// Both thresholds are compared with a strict "greater than": quality 3 already plays the release
// sound but still gets the plain action text, and quality 4 gets the rare one.
constexpr std::int32_t kRareQuality = 3, kSoundQuality = 2;

// Logs a missing row and returns null, so callers only have to stop; the shared pointer keeps the
// row alive while they read it.
std::shared_ptr<const BraveTaskData> Row(std::int32_t id) {
  auto row = ConfigRow<BraveTaskData>(id);
  if (!row) engine::Log::Error("Can not find the BraveTask id = " + std::to_string(id));
  return row;
}

void Close(MyWindow* w) {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(w);
}

}  // namespace

void BraveTaskDetailWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName)("mLabReleaser", mLabReleaser)("mLabDes", mLabDes);
  f("mLabAction", mLabAction)("mGrid", mGrid);
}

void BraveTaskDetailWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAccept", [this] { OnClickAccept(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void BraveTaskDetailWindow::OnSetWndParamList(const ParamList& params) {
  // The entry is copied because OnClickAccept needs its id and configID long after this call.
  // Without a matching parameter the previous entry stays.
  if (const auto* msg = Param<MsgBraveTask>(params, 0)) mMsg = *msg;
}

void BraveTaskDetailWindow::OnOpenWindow() {
  auto row = Row(mMsg.configID);
  if (!row) return;
  ItemWindowUtils::SetName(mLabName.get(), ItemWindowUtils::Text(row->nameLid),
                           GameUtils::GetQualityColor(row->quality));
  // The releaser's name comes with the message, not from a table, so its markup is escaped and
  // shows as plain text.
  ItemWindowUtils::SetText(mLabReleaser.get(), GameUtils::EscapeMarkup(mMsg.releaserName));
  ItemWindowUtils::SetText(mLabDes.get(), GameUtils::GetBraveTaskDes(*row));
  ItemWindowUtils::SetText(
      mLabAction.get(),
      ItemWindowUtils::Text(row->quality > kRareQuality ? kRareAction : kPlainAction));
  GameUtils::RefreshFinalItemUI(mGrid.get(), row->finishAward, mListFinalItemUI, kRewardScale);
}

// Checks run in the order free slot, known price, enough gold, and the first that fails ends the
// click with the dialog still open. Gold equal to the price is enough: with a price of 500, 500
// passes and 499 gets the notice.
void BraveTaskDetailWindow::OnClickAccept() {
  ItemWindowUtils::PlaySound("click");
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  if (team->acceptTaskCount() >= team->maxAcceptTaskCount()) {
    ItemWindowUtils::Notice(kAcceptFull);
    return;
  }
  // Without its row the price is unknown: nothing is asked.
  auto row = Row(mMsg.configID);
  if (!row) return;
  if (team->gold() < row->receiveGold) {
    ItemWindowUtils::Notice(kNoGold);
    return;
  }
  // Only the entry's id is sent, and the dialog closes at once without waiting for an answer.
  ItemWindowUtils::Send(Message::TaskAuctionReq(mMsg.id));
  Close(this);
}

void BraveTaskDetailWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  Close(this);
}

void BraveTaskReleaseUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mLabName", mLabName)("mLabCount", mLabCount)("mSprIcon", mSprIcon)("mSprRare", mSprRare);
  f("mToggle", mToggle);
}

void BraveTaskReleaseUI::ReflectMethods(engine::Methods& m) {
  Component::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

// A cell without a toggle counts as not chosen.
bool BraveTaskReleaseUI::isSelect() const {
  const engine::Toggle* toggle = mToggle.get();
  return toggle && toggle->value();
}

void BraveTaskReleaseUI::SetInfo(std::int32_t itemId) {
  mItemInfo = ItemInfo::NewItemInfo(itemId);
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), mItemInfo.get());
  if (mItemInfo)
    ItemWindowUtils::SetName(mLabName.get(), mItemInfo->name(), mItemInfo->qualityColor());
  // Counted by item id rather than through mItemInfo, so the count is right even when no item info
  // could be made.
  const std::int32_t held = IBagCounts::BagCount(itemId);
  if (LabelWidget* count = mLabCount.get()) {
    count->SetColor(held < 1 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    // Reads as needed over held: with none in the bag it is a red "1/0", with three a white "1/3".
    count->SetText("1/" + std::to_string(held));
  }
}

void BraveTaskReleaseUI::OnClickChoose() { ItemWindowUtils::PlaySound("click"); }

void BraveTaskReleaseWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListReleaseUI", mListReleaseUI);
}

void BraveTaskReleaseWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickRelease", [this] { OnClickRelease(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void BraveTaskReleaseWindow::OnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance())
    bag->actionItemChange += {this, &BraveTaskReleaseWindow::OnItemChange};
}

// Must name the same object and method as OnRegisterEvent, since that pair is what identifies the
// handler to remove.
void BraveTaskReleaseWindow::OnUnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance())
    bag->actionItemChange -= {this, &BraveTaskReleaseWindow::OnItemChange};
}

// The changed item and its count are ignored; both cells read the bag again.
void BraveTaskReleaseWindow::OnItemChange(std::shared_ptr<ItemInfo>, std::int32_t) {
  OnRefreshUI();
}

// The position in mListReleaseUI decides the item: cell 0 is the plain one, cell 1 the rare one.
// OnClickRelease relies on the same order, so change them together. The bound of 2 keeps extra
// cells from reading past the array.
void BraveTaskReleaseWindow::OnRefreshUI() {
  const std::int32_t items[] = {kPlainItem, kRareItem};
  for (std::size_t i = 0; i < mListReleaseUI.size() && i < 2; ++i)
    if (BraveTaskReleaseUI* cell = mListReleaseUI[i].get()) cell->SetInfo(items[i]);
}

// The window stays open after sending, so the release limit and the bag are checked again on each
// click.
void BraveTaskReleaseWindow::OnClickRelease() {
  ItemWindowUtils::PlaySound("click");
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  if (team->releaseTaskCount() >= team->maxReleaseTaskCount()) {
    ItemWindowUtils::Notice(kReleaseFull);
    return;
  }
  const BraveTaskReleaseUI* first = mListReleaseUI.empty() ? nullptr : mListReleaseUI[0].get();
  // Only the first cell's toggle is read. If it is on, item 40114 is spent; in every other case,
  // including a missing first cell, it is 40115.
  const std::int32_t item = first && first->isSelect() ? kPlainItem : kRareItem;
  if (IBagCounts::BagCount(item) < 1) {
    ItemWindowUtils::Notice(kNoItem);
    return;
  }
  ItemWindowUtils::Send(Message::ReleaseTaskReq(item));
}

void BraveTaskReleaseWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  Close(this);
}

void BraveTaskReleaseSuccessWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName)("mLabTime", mLabTime)("mGrid", mGrid);
}

void BraveTaskReleaseSuccessWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void BraveTaskReleaseSuccessWindow::OnSetWndParamList(const ParamList& params) {
  const auto* config = Param<std::int32_t>(params, 0);
  const auto* released = Param<std::int64_t>(params, 1);
  // A missing parameter becomes 0, so nothing is carried over from an earlier opening.
  mTaskConfig = config ? *config : 0;
  mReleaseTime = released ? *released : 0;
}

void BraveTaskReleaseSuccessWindow::OnOpenWindow() {
  // Stays false until the row is found, which keeps OnUpdate from counting towards an mEnd left by
  // an earlier task.
  mShown = false;
  ItemWindowUtils::SetText(mLabTime.get(), "");
  auto row = Row(mTaskConfig);
  if (!row) return;
  mShown = true;
  if (row->quality > kSoundQuality) ItemWindowUtils::PlaySound("lingwupeifang");
  ItemWindowUtils::SetName(mLabName.get(), ItemWindowUtils::Text(row->nameLid),
                           GameUtils::GetQualityColor(row->quality));
  // The end is kept as a fixed moment: released at 1000 with 600 seconds on the board gives 1600,
  // so at 1540 there are 60 left.
  mEnd = mReleaseTime + row->releaseTime;
  mSecondsLeft = static_cast<float>(mEnd - GameTime::CurrentTime());
  GameUtils::RefreshFinalItemUI(mGrid.get(), row->releaseAward, mListFinalItemUI, kRewardScale);
  // Fills the time label now instead of leaving it empty until the next update.
  OnUpdate();
}

void BraveTaskReleaseSuccessWindow::OnUpdate() {
  if (!mShown) return;
  // Worked out from the clock each time rather than by subtracting frame times, so slow or skipped
  // frames cause no drift.
  mSecondsLeft = static_cast<float>(mEnd - GameTime::CurrentTime());
  const auto whole = static_cast<std::int64_t>(std::trunc(mSecondsLeft));
  // Only the label is held at zero; five seconds past the end mSecondsLeft is -5 while the text
  // shows the time for 0.
  ItemWindowUtils::SetText(mLabTime.get(),
                           Utils::GetNormalCDString(std::max<std::int64_t>(whole, 0)));
}

void BraveTaskReleaseSuccessWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  Close(this);
}

}  // namespace varnos
