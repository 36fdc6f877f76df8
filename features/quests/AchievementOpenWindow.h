#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class AchievementInfo;

// The unlock pop-up of a finished achievement, opened by the notice service with [record, close
// callback]: the name and reward rise into place; the claim button claims and closes. However it
// closes, the callback runs, so the next queued pop-up can show.
class AchievementOpenWindow : public MyWindow {
  ENGINE_COMPONENT(AchievementOpenWindow, MyWindow)

 public:
  static constexpr float kRise = 60;
  static constexpr float kRiseSeconds = 0.25f;

  engine::Ref<engine::Transform> mTrRoot;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::WidgetGrid> mGridAward;

  const AchievementInfo* record() const { return mAchievementInfo.get(); }

  void OnClickAward();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override { mbIndependent = true; }
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;

 private:
  std::vector<engine::Ref<FinalItemUI>> mListAwardUI;
  std::shared_ptr<AchievementInfo> mAchievementInfo;
  std::function<void()> actionCallBack;
};

}  // namespace varnos
