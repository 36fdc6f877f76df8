/*
 * Lets the base class fill the cell, except that a townless slot with a label gets a fixed text.
 */
#include "world/views/TownListUI.h"

#include "core/text/LanguageManager.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void TownListUI::RefreshUI() {
  if (nowMapData() || !mLabName) {
    TownFlyItemUI::RefreshUI();
    return;
  }
  mLabName->SetText(LanguageManager::Instance().GetLanguage(kNoTownText));
}

}  // namespace varnos
