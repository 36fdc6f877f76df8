#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/SGFireEventSet.h"
#include "data/team/BraveMyTaskBtnType.h"
#include "data/team/BraveTaskPubBtnType.h"
#include "data/team/MsgBraveTask.h"
#include "data/team/PropertyName.h"
#include "features/quests/BraveTaskType.h"
#include "platform/base/Ref.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace varnos {

class BetterScrollView;
class BraveTaskInfo;
class BraveTasktemUI;
class LabelWidget;
class SimpleBtnUI;
class SpriteWidget;

// The brave-task board: the tasks others published (filtered by quality), from which the player
// takes one or releases a new one, and the player's own tasks (filtered by their wait) with
// their countdowns and the claim of a finished one. Every list is the server's: opening and
// switching tabs ask for it ("cBraveTaskQuery"), the filters only choose among what is held.
class BraveTaskWindow : public MyWindow {
  ENGINE_COMPONENT(BraveTaskWindow, MyWindow)

 public:
  static constexpr std::int32_t kReleaseCountText = 133, kAcceptCountText = 134;
  static constexpr std::int32_t kHelpTitle = 147, kHelpText = 148, kReleaseFull = 110;
  static constexpr const char* kChosenSprite = "new_yeqian8";
  static constexpr const char* kOtherSprite = "new_yeqian9";

  std::vector<engine::Ref<SimpleBtnUI>> mListTabBtn;
  engine::Ref<engine::Transform> mTrPubBtn;
  engine::Ref<BetterScrollView> mScrollPub;
  engine::Ref<LabelWidget> mLabRelease;
  engine::Ref<BetterScrollView> mScrollMy;
  engine::Ref<engine::GameObject> mGoSubmit;
  engine::Ref<LabelWidget> mLabAccept;
  engine::Ref<engine::Transform> mTrMyBtn;

  BraveTaskType nowType() const { return mNowType; }
  BraveTaskPubBtnType pubType() const { return mPubType; }
  BraveMyTaskBtnType myType() const { return mMyType; }
  const std::shared_ptr<BraveTaskInfo>& curInfo() const { return mCurInfo; }
  const std::vector<MsgBraveTask>& pubShown() const { return mPubShown; }
  const std::vector<std::shared_ptr<BraveTaskInfo>>& myShown() const { return mMyShown; }
  const std::vector<engine::Ref<BraveTasktemUI>>& myCells() const { return mListMyUI; }

  void RefreshUI();
  void OnRefreshUI();
  void OnRefreshPub();
  void OnRefreshMy();
  void RefreshCurInfo();
  void OnClickTab(BraveTaskType type);
  void OnClickChangePub(BraveTaskPubBtnType type);
  void OnClickChangeMy(BraveMyTaskBtnType type);
  void OnClickChooseType(const BraveTaskInfo* task);
  void OnClickRelease();
  void OnClickSubmit();
  void OnClickTips();
  void OnClickClose();
  void OnTeamPropertyChange(PropertyName name, std::int32_t before, std::int32_t after);
  // A task was taken: the own list is asked for again while it shows.
  void OnAcceptBraveTask(const EventArgs* args);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override { RefreshUI(); }
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshReleaseCount();
  void RefreshAcceptCount();

  BraveTaskType mNowType = BraveTaskType::pub;
  std::map<BraveTaskType, engine::Ref<SimpleBtnUI>> mDicTabBtn;
  std::map<BraveTaskType, engine::Ref<engine::GameObject>> mDicTabPage;
  BraveTaskPubBtnType mPubType = BraveTaskPubBtnType::all;
  std::map<BraveTaskPubBtnType, engine::Ref<SpriteWidget>> mDicPubBtn;
  BraveMyTaskBtnType mMyType = BraveMyTaskBtnType::all;
  std::map<BraveMyTaskBtnType, engine::Ref<SpriteWidget>> mDicMyBtn;
  std::vector<engine::Ref<BraveTasktemUI>> mListMyUI;
  std::shared_ptr<BraveTaskInfo> mCurInfo;
  // What the lists' cells point at, kept while shown.
  std::vector<MsgBraveTask> mPubShown;
  std::vector<std::shared_ptr<BraveTaskInfo>> mMyShown;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
