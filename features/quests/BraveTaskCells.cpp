/*
 * Draws two kinds of brave task cell, one for published entries and one for the player's own
 * tasks. A data change runs RefreshUI, which reads the bound item and returns at once if there is
 * none. A tap on a published entry opens a dialog, while a tap on an own task is passed to the
 * owner's callback. The own-task cell also renews its time text in Update.
 */
#include "features/quests/BraveTaskCells.h"

#include <string>

#include "core/Utils.h"
#include "data/tables/QuestRows.h"
#include "data/team/BraveTaskInfo.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/MsgBraveTask.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PubItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mLabReleaser", mLabReleaser)("mLabGold", mLabGold);
  f("mLabWaiting", mLabWaiting);
}

void PubItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChallenge", [this] { OnClickChallenge(); });
}

void PubItemUI::RefreshUI() {
  const MsgBraveTask* msg = nowMsg();
  if (!msg) return;
  if (auto row = ConfigRow<BraveTaskData>(msg->configID)) {
    ItemWindowUtils::SetName(mLabName.get(), ItemWindowUtils::Text(row->nameLid),
                             GameUtils::GetQualityColor(row->quality));
    ItemWindowUtils::SetText(mLabGold.get(), std::to_string(row->receiveGold));
  }
  // The name comes from a message, so its markup is escaped to show as plain text instead of
  // styling the label.
  ItemWindowUtils::SetText(mLabReleaser.get(), GameUtils::EscapeMarkup(msg->releaserName));
  // A count below 1 empties the label, so a reused cell does not keep the number of its former
  // entry; a count of 3 puts 3 into the text.
  ItemWindowUtils::SetText(
      mLabWaiting.get(),
      msg->waitingNumber < 1 ? "" : ItemWindowUtils::Text(kWaitingText, {msg->waitingNumber}));
}

void PubItemUI::OnClickChallenge() {
  ItemWindowUtils::PlaySound("click");
  const MsgBraveTask* msg = nowMsg();
  UIManager* ui = UIManager::Instance();
  // The dialog gets its own copy of the entry: the board's list is rebuilt by every answer.
  if (msg && ui) ui->OpenWindowByName("BraveTaskDetailWindow", UIManager::ParamList{*msg}, false);
}

void BraveTasktemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mLabTime", mLabTime)("mLabDes", mLabDes)("mGoSelect", mGoSelect);
  f("mGrid", mGrid);
}

void BraveTasktemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChallenge", [this] { OnClickChallenge(); });
}

std::string BraveTasktemUI::TimeText(const BraveTaskInfo& task) {
  // Waiting is tested first, so a waiting task shows its wait whatever isFinish says. Both
  // countdowns come from cd(), and the prefix tells them apart.
  if (task.isWaiting)
    return ItemWindowUtils::Text(kWaitPrefix) + Utils::GetNormalCDString(task.cd());
  if (task.isFinish()) return "";
  return ItemWindowUtils::Text(kFinishPrefix) + Utils::GetNormalCDString(task.cd());
}

void BraveTasktemUI::RefreshUI() {
  const BraveTaskInfo* task = nowTask();
  if (!task) return;
  ItemWindowUtils::SetName(mLabName.get(), task->name(), task->qualityColor());
  ItemWindowUtils::SetText(
      mLabDes.get(),
      task->isWaiting
          ? ItemWindowUtils::Text(kWaitingDes, {GameUtils::EscapeMarkup(task->releaserName)})
          : task->desStr());
  GameUtils::RefreshFinalItemUI(mGrid.get(), task->finishAward(), mListFinalItemUI, kRewardScale);
  // Without a predicate the mark is switched off, not left as it was.
  if (engine::GameObject* select = mGoSelect.get())
    select->SetActive(isSelectTask && isSelectTask(task));
  ItemWindowUtils::SetText(mLabTime.get(), TimeText(*task));
}

// Sets just the time text, since running RefreshUI here would redo the rewards in each frame.
void BraveTasktemUI::Update() {
  if (const BraveTaskInfo* task = nowTask())
    ItemWindowUtils::SetText(mLabTime.get(), TimeText(*task));
}

void BraveTasktemUI::OnClickChallenge() {
  ItemWindowUtils::PlaySound("click");
  if (const BraveTaskInfo* task = nowTask(); task && actionChooseBraveTaskInfo)
    actionChooseBraveTaskInfo(task);
}

}  // namespace varnos
