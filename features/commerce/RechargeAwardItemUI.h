#pragma once

#include <vector>

#include "data/tables/CommerceRows.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class Transform;
class WidgetGrid;
}  // namespace engine

namespace varnos {

class FinalItemUI;
class LabelWidget;

// One award of the recharge award list: its reward's cells and, by its state, the claim button,
// the amount still to recharge or the claimed mark. Its data item is a RechargeAwardData.
class RechargeAwardItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(RechargeAwardItemUI, BetterScrollObject)

 public:
  static constexpr float kItemScale = 0.9f;

  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<engine::Transform> mTrAward;
  engine::Ref<engine::Transform> mTrHasGet;
  engine::Ref<engine::WidgetGrid> mGrid;
  std::vector<engine::Ref<FinalItemUI>> mListItem;

  const RechargeAwardData* nowInfo() const { return DataAs<RechargeAwardData>(); }

  void RefreshUI();
  void RefreshState();
  void OnClickAward();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
