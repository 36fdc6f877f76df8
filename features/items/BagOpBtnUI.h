#pragma once

#include <functional>

#include "features/items/BagOpType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

// An operation button of the bag window: it shows its operation's label and reports its type.
class BagOpBtnUI : public engine::Component {
  ENGINE_COMPONENT(BagOpBtnUI, engine::Component)

 public:
  engine::Ref<LabelWidget> mLabName;
  BagOpType type = BagOpType::close;
  std::function<void(BagOpType)> actionClickOp;

  // The label is entry `type` of the shared operation texts, when the list has it.
  void SetOpType(BagOpType opType);
  // Bound to the button in the template.
  void OnClickOp();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
