#pragma once

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class ScienceInfo;

// A cell of the science list (its item is a ScienceInfo): icon, name, description and either
// the price with the buy button or the bought mark.
class ScienceItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ScienceItemUI, BetterScrollObject)

 public:
  static constexpr std::int32_t kNoMoneyNotice = 4;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;
  engine::Ref<LabelWidget> mLabMoney;
  engine::Ref<engine::Transform> mTrBuy;
  engine::Ref<engine::Transform> mTrHasBuy;

  const ScienceInfo* science() const { return DataAs<ScienceInfo>(); }
  void RefreshUI();
  void OnClickBuy();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
