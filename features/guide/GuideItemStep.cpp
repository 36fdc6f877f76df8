/*
 * Ends a map step when an item of the wanted sub type is used. InitParam sets that type, OnShow
 * starts listening to moves and item use, and a matching use calls SetArrive, which has the
 * manager finish the step.
 */
#include "features/guide/GuideItemStep.h"

#include <memory>

#include "core/text/SharesUtil.h"
#include "data/tables/ItemRows.h"
#include "features/items/QuickBarWindow.h"
#include "features/items/QuickItemUI.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

void GuideItemStep::InitParam() {
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  // With parameter 7,2 the type is 7; an empty parameter leaves None.
  if (!numbers.empty()) mTargetItemType = static_cast<ItemSubType>(numbers.front());
}

void GuideItemStep::OnShow() {
  AddTeamHandlers();
  RegisterEvent(GeneratorType::UseItem, {this, &GuideItemStep::OnUseItem});
  OpenOverlay();
}

void GuideItemStep::OnFinish() {
  RemoveTeamHandlers();
  CloseOverlay();
}

engine::Transform* GuideItemStep::QuickCell() const {
  UIManager* ui = UIManager::TryGetInstance();
  QuickBarWindow* bar = ui ? ui->FindWindow<QuickBarWindow>() : nullptr;
  QuickItemUI* cell = bar ? bar->FindItemUIByItemType(mTargetItemType) : nullptr;
  return cell && cell->gameObject()->activeInHierarchy() ? cell->transform() : nullptr;
}

void GuideItemStep::OnUseItem(const EventArgs* record) {
  using Used =
      EventArgs4<std::int32_t, std::int32_t, std::shared_ptr<const BagItemData>, std::int32_t>;
  const auto* args = dynamic_cast<const Used*>(record);
  // Checks the payload type and the item pointer before reading the item's kind, as either can be
  // missing.
  if (args && args->param3 && args->param3->itemType == static_cast<int>(mTargetItemType))
    SetArrive();
}

}  // namespace varnos
