#include "features/partners/PartnersFeature.h"

#include "ui/notice/TextWindow.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PartnersFeature::Install() {
  PropertyUI::showTips = [](const std::string& text) {
    UIManager* ui = UIManager::Instance();
    if (TextWindow* window = ui ? ui->OpenWindow<TextWindow>() : nullptr) window->ShowTips(text);
  };
}

}  // namespace varnos
