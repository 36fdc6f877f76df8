#pragma once

#include <map>
#include <memory>
#include <vector>

#include "features/quests/AchievementMainType.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/ManagerSubscriptions.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class AchievementInfo;
class AchievementItemUI;
class AchievementTypeInfo;
class AchievementTypeUI;

// The achievement browser: five main-type tabs (their objects named after AchievementMainType),
// the kinds of the chosen main type, the achievements of the chosen kind and the chosen one's
// detail with its reward and claim button. Every tab shown starts with a query; the lists fill
// when the answer has been applied. The choices survive closing the window.
class AchievementWindow : public MyWindow {
  ENGINE_COMPONENT(AchievementWindow, MyWindow)

 public:
  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  engine::Ref<BetterScrollView> mScrollType;
  engine::Ref<BetterScrollView> mScrollInfo;
  engine::Ref<engine::Transform> mTrInfo;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabPoint;
  engine::Ref<LabelWidget> mLabPointValue;
  engine::Ref<LabelWidget> mLabProcess;
  engine::Ref<LabelWidget> mLabProcessValue;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabMapInfo;
  engine::Ref<LabelWidget> mLabOpName;
  engine::Ref<engine::WidgetGrid> mGridAward;
  engine::Ref<engine::Transform> mTrAward;
  engine::Ref<engine::Transform> mTrAchievementSelect;

  AchievementMainType shownType() const { return mAchievementType; }
  const AchievementTypeInfo* chosenKind() const { return mAchievementTypeInfo.get(); }
  const AchievementInfo* chosenAchievement() const { return mAchievementInfo.get(); }
  const std::vector<std::shared_ptr<AchievementTypeInfo>>& shownKinds() const { return mKinds; }
  const std::vector<std::shared_ptr<AchievementInfo>>& shownAchievements() const {
    return mAchievements;
  }
  const std::vector<engine::Ref<FinalItemUI>>& awardCells() const { return mListAwardUI; }

  void OnClickTab(AchievementMainType type);
  void OnClickAchievementType(const AchievementTypeInfo* kind);
  void OnClickAchievementInfo(const AchievementInfo* info);
  void OnClickAward();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  void RefreshTypeUI();
  void OnAchievementUpdate();
  void OnRefreshTypeUI();
  void OnAchievementAward();
  void RefreshInfoUI();
  void RefreshCurInfo();

  std::map<AchievementMainType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  std::vector<engine::Ref<AchievementTypeUI>> mListAchievementTypeUI;
  std::vector<engine::Ref<AchievementItemUI>> mListAchievementItemUI;
  std::vector<engine::Ref<FinalItemUI>> mListAwardUI;
  AchievementMainType mAchievementType = AchievementMainType::partner;
  std::shared_ptr<AchievementTypeInfo> mAchievementTypeInfo;
  std::shared_ptr<AchievementInfo> mAchievementInfo;
  // What the two lists show: their cells point into these.
  std::vector<std::shared_ptr<AchievementTypeInfo>> mKinds;
  std::vector<std::shared_ptr<AchievementInfo>> mAchievements;
  ManagerSubscriptions mSubscriptions;
};

}  // namespace varnos
