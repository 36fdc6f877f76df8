#include "features/commerce/CommerceFeature.h"

#include <functional>

#include "features/commerce/NameInputWindow.h"
#include "ui/window/UIManager.h"
#include "world/manager/MapMessages.h"

namespace varnos {

void CommerceFeature::Install() {
  MapMessages::askTeamName = [](std::function<void()> enter) {
    if (UIManager* ui = UIManager::Instance())
      ui->OpenWindowByParamList<NameInputWindow>(
          MyWindow::ParamList{NameInputWindow::Callback(std::move(enter))});
  };
}

}  // namespace varnos
