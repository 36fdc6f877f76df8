#pragma once

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class ChallengeInfo;

// A master challenge of the challenge window (its item is a ChallengeInfo): its map, text and
// recommended level, the passed mark, and a button that claims a waiting award or enters.
class ChallengeItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ChallengeItemUI, BetterScrollObject)

 public:
  static constexpr std::int32_t kLevelText = 91;
  static constexpr std::int32_t kClaimText = 77;
  static constexpr std::int32_t kEnterText = 92;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabOpName;
  engine::Ref<engine::Transform> mTrHasPass;
  engine::Ref<SpriteWidget> mBtnOp;

  const ChallengeInfo* challenge() const { return DataAs<ChallengeInfo>(); }
  // Passed with its award not taken yet.
  static bool Claimable(const ChallengeInfo& info);
  void RefreshUI();
  void OnClickChallenge();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
