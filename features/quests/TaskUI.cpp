/*
 * Draws one task's name, type icon and selection mark, and passes a tap on to the owner's
 * callback. The cell does not store whether it is selected: it asks isSelectTask at each refresh,
 * so the cells must be refreshed after the selection moves.
 */
#include "features/quests/TaskUI.h"

#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TaskInfo.h"
#include "platform/objects/GameObject.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void TaskUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mGoSelect", mGoSelect)("mLabName", mLabName)("mGoMain", mGoMain)("mGoBranch", mGoBranch);
}

void TaskUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChallenge", [this] { OnClickChallenge(); });
}

void TaskUI::RefreshUI() {
  const TaskInfo* task = nowTaskInfo();
  if (!task) return;
  if (LabelWidget* name = mLabName.get()) name->SetText(GameUtils::EscapeMarkup(task->name()));
  const TaskType type = task->taskType();
  // Both icons are set each time; a cell that showed a branch task and now gets a main one would
  // otherwise show two.
  if (engine::GameObject* main = mGoMain.get()) main->SetActive(type == TaskType::normal);
  if (engine::GameObject* branch = mGoBranch.get()) branch->SetActive(type == TaskType::branch);
  if (engine::GameObject* select = mGoSelect.get())
    select->SetActive(isSelectTask && isSelectTask(task));
}

void TaskUI::OnClickChallenge() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (const TaskInfo* task = nowTaskInfo(); task && actionChooseTaskInfo)
    actionChooseTaskInfo(task);
}

}  // namespace varnos
