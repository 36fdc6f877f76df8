#pragma once

#include <functional>
#include <memory>

#include "features/items/ItemOpType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Transform.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// One operation button of the item tips, over a button object with the children "bk" (the
// background) and "name" (the label). A tap reports the button's operation.
class DetailOpBtn {
 public:
  explicit DetailOpBtn(engine::Transform* button);
  DetailOpBtn(const DetailOpBtn&) = delete;
  DetailOpBtn& operator=(const DetailOpBtn&) = delete;

  engine::Ref<engine::Transform> tran;
  ItemOpType type = ItemOpType::putOn;
  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<LabelWidget> mLabName;
  std::function<void(ItemOpType)> actionClickOp;

  // The background cycles through "combin1" to "combin7" by position; the label is the
  // operation's entry of the shared operation texts (empty without one).
  void SetOpType(int position, ItemOpType op, bool enabled);

 private:
  // Lets the button's click handler tell whether this object still exists.
  std::shared_ptr<DetailOpBtn*> self_;
};

}  // namespace varnos
