#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/tables/CommerceRows.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

class LabelWidget;

// One product cell of the recharge window: the product's name, the premium currency it grants
// and its price. A tap reports the row's id (as decimal text) through actionClickBuy.
class PurchaseItemUI : public engine::Component {
  ENGINE_COMPONENT(PurchaseItemUI, engine::Component)

 public:
  std::function<void(const std::string&)> actionClickBuy;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabMoney;
  engine::Ref<LabelWidget> mLabPrice;
  std::shared_ptr<const PurchaseData> mPurchaseData;

  void SetData(std::shared_ptr<const PurchaseData> _data);
  void OnClickPurchase();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
