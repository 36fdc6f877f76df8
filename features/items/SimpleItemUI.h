#pragma once

#include "data/team/ItemInfo.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// A plain item cell of list windows, bound to a const ItemInfo* (an item held by shared_ptr):
// icon, frame, the cell background and, when the template has a count label, the count. A tap
// on a bound cell opens the item tips.
class SimpleItemUI : public BetterScrollObject, public engine::PointerHandler {
  ENGINE_COMPONENT(SimpleItemUI, BetterScrollObject)

 public:
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<SpriteWidget> mSprCool;
  engine::Ref<LabelWidget> mLabCount;
  // A mark of the template; the cell leaves it as it is.
  engine::Ref<engine::Transform> mTrFlag;

  void OnClick() override;
  void Reflect(engine::Fields& f) override;

 protected:
  void OnChange() override;
};

}  // namespace varnos
