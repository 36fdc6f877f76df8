#pragma once

#include <cstdint>

#include "data/team/ItemSubType.h"
#include "features/guide/GuideMapStep.h"

namespace varnos {

struct EventArgs;

// A map step that ends on the use of a combat item of one sub type (the row's first number),
// wherever the hero stands, pointing at the quick-bar cell of that kind once the hero faces the
// right way.
class GuideItemStep : public GuideMapStep {
 public:
  using GuideMapStep::GuideMapStep;

  void InitParam() override;
  bool CanClose() override { return false; }

  ItemSubType targetItemType() const { return mTargetItemType; }

 protected:
  void OnShow() override;
  void OnFinish() override;
  // The quick-bar cell showing an item of the kind, when it is active.
  engine::Transform* QuickCell() const;

  ItemSubType mTargetItemType = ItemSubType::None;

 private:
  void OnUseItem(const EventArgs* record);
};

}  // namespace varnos
