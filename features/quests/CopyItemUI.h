#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class ChallengeInfo;

// A copy challenge of the challenge window (its item is a ChallengeInfo): its map, entries left
// today, text and rewards, and the enter button while it may still be entered today.
class CopyItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(CopyItemUI, BetterScrollObject)

 public:
  static constexpr std::int32_t kLeftText = 120;
  static constexpr std::int32_t kNoCopyNotice = 89;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<engine::WidgetGrid> mGrid;
  engine::Ref<engine::Transform> mTrOp;

  const ChallengeInfo* challenge() const { return DataAs<ChallengeInfo>(); }
  const std::vector<engine::Ref<FinalItemUI>>& rewardCells() const { return mListFinalItemUI; }
  void RefreshUI();
  void OnClickChallenge();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }

 private:
  std::vector<engine::Ref<FinalItemUI>> mListFinalItemUI;
};

}  // namespace varnos
