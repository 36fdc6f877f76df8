/*
 * Fills two static hooks with lambdas that look up their managers at each call, so a property line
 * can show its text in a window and a mercenary record can ask about a handbook entry.
 */
#include "features/partners/PartnersFeature.h"

#include "data/HandbookManager.h"
#include "data/team/MercenaryInfo.h"
#include "ui/notice/TextWindow.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PartnersFeature::Install() {
  PropertyUI::showTips = [](const std::string& text) {
    UIManager* ui = UIManager::Instance();
    if (TextWindow* window = ui ? ui->OpenWindow<TextWindow>() : nullptr) window->ShowTips(text);
  };
  // A mercenary contract may wait for a handbook entry.
  MercenaryInfo::handbookOpen = [](std::int32_t id) {
    HandbookManager* handbook = HandbookManager::Instance();
    // A missing manager or entry counts as not open.
    auto entry = handbook ? handbook->GetHandbookInfo(id) : nullptr;
    return entry && entry->isOpen;
  };
}

}  // namespace varnos
