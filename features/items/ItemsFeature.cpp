/*
 * Registers the bag manager and fills two static hooks, the equipment controller factory and the
 * item cell's tips opener, so code that knows only the interface or the widget reaches this
 * feature's classes through them.
 */
#include "features/items/ItemsFeature.h"

#include "data/team/PartnerInfo.h"
#include "features/items/BagManager.h"
#include "features/items/EquipSuitCtrl.h"
#include "features/items/ItemTipsWindow.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ItemsFeature::Install() {
  BagManager::Register();
  IEquipSuitCtrl::factory = [](PartnerInfo& wearer) -> std::unique_ptr<IEquipSuitCtrl> {
    return std::make_unique<EquipSuitCtrl>(wearer);
  };
  FinalItemUI::openItemTips = [](const std::shared_ptr<ItemInfo>& item, TipsFrom from) {
    if (UIManager* ui = UIManager::Instance())
      ui->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{item, from});
  };
}

}  // namespace varnos
