#pragma once

#include <memory>
#include <vector>

#include "features/quests/PopShowWindow.h"
#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class AchievementInfo;

// The unlock pop-up of a finished achievement: the name and reward rise into place; the claim
// button claims and closes.
class AchievementOpenWindow : public PopShowWindow {
  ENGINE_COMPONENT(AchievementOpenWindow, PopShowWindow)

 public:
  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::WidgetGrid> mGridAward;

  const AchievementInfo* record() const { return mAchievementInfo.get(); }

  void OnClickAward();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::vector<engine::Ref<FinalItemUI>> mListAwardUI;
  std::shared_ptr<AchievementInfo> mAchievementInfo;
};

}  // namespace varnos
