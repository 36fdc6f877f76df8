#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/team/TaskType.h"
#include "platform/base/Ref.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class BetterScrollView;
class FinalItemUI;
class LabelWidget;
class SimpleBtnUI;
class SpriteWidget;
class TaskInfo;
class TaskUI;

// The quest log: the accepted tasks of one type per tab (main, branch, daily), a list of their
// names and the selected task's description, hint, condition with its progress and reward. It
// only reads the team's task records; opening asks the server for the list ("cTaskQuery") behind
// the waiting cover, which the answer's refresh takes away. While a newbie step is active its
// button opens the newbie task window.
class TaskWindow : public MyWindow {
  ENGINE_COMPONENT(TaskWindow, MyWindow)

 public:
  static constexpr std::int32_t kConditionGap = 10;
  static constexpr float kRewardScale = 0.9f;

  std::vector<engine::Ref<SimpleBtnUI>> mListTabBtn;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabDesTitle;
  engine::Ref<LabelWidget> mLabCondition;
  engine::Ref<LabelWidget> mLabConditionTitle;
  engine::Ref<LabelWidget> mLabAwardTitle;
  engine::Ref<LabelWidget> mLabTips;
  engine::Ref<BetterScrollView> mScrollView;
  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<SpriteWidget> mSprDesBk;
  engine::Ref<SpriteWidget> mSprConditionBk;
  engine::Ref<engine::GameObject> mGoContent;
  engine::Ref<engine::GameObject> mGoEmpty;
  engine::Ref<engine::GameObject> mGoNewbie;

  const std::shared_ptr<TaskInfo>& nowTaskInfo() const { return mNowTaskInfo; }
  TaskType nowType() const { return mNowType; }
  const std::vector<engine::Ref<TaskUI>>& taskCells() const { return mListTaskUI; }
  const std::vector<engine::Ref<FinalItemUI>>& rewardCells() const { return mListFinalItemUI; }

  void OnClickTab(TaskType type);
  void OnClickChooseType(const TaskInfo* task);
  void OnClickClose();
  void OnClickNewbie();
  // The tab buttons' looks, the pages, then the list (OnRefreshUI).
  void RefreshUI();
  // The list and the details from the team's records; also the answer to every task change.
  void OnRefreshUI();
  // The selected task's details, laid out top down from the labels' measured heights.
  void RefreshCurInfo();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  std::shared_ptr<TaskInfo> mNowTaskInfo;
  TaskType mNowType = TaskType::normal;
  std::vector<engine::Ref<TaskUI>> mListTaskUI;
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
  std::map<TaskType, engine::Ref<SimpleBtnUI>> mDicTabBtn;
  std::map<TaskType, engine::Ref<engine::GameObject>> mDicTabPage;
  // The records the list's cells point at, kept while they are shown.
  std::vector<std::shared_ptr<TaskInfo>> mShown;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
