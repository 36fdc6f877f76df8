#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class WidgetGrid;
}

namespace varnos {

class FinalItemUI;
class RewardInfo;

// The items of a reward row in a grid of item cells, opened with the reward id (int). The cells
// are kept and reused between openings; a reward id without a row shows no cells.
class AwardWindow : public MyWindow {
  ENGINE_COMPONENT(AwardWindow, MyWindow)

 public:
  engine::Ref<engine::WidgetGrid> mGrid;
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;

  const std::shared_ptr<RewardInfo>& rewardInfo() const { return mRewardInfo; }
  // Closes without a sound.
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  std::shared_ptr<RewardInfo> mRewardInfo;
};

}  // namespace varnos
