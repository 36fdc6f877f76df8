/*
 * Passes a tap on to whoever set actionClickOp, along with the type that SetOpType stored; without
 * a receiver the tap only plays its sound.
 */
#include "features/items/BagOpBtnUI.h"

#include <cstddef>

#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void BagOpBtnUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabName", mLabName);
  f("type", type);
}

void BagOpBtnUI::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickOp", [this] { OnClickOp(); });
}

void BagOpBtnUI::SetOpType(BagOpType opType) {
  type = opType;
  const auto& texts = GameUtils::Read(GameUtils::bagOpStr);
  const auto index = static_cast<std::size_t>(opType);
  // A type beyond the list is still stored and reported; only the label keeps its old text.
  if (index < texts.size()) ItemWindowUtils::SetText(mLabName.get(), texts[index]);
}

void BagOpBtnUI::OnClickOp() {
  ItemWindowUtils::PlaySound("click");
  if (actionClickOp) actionClickOp(type);
}

}  // namespace varnos
