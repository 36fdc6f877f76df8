/*
 * Guides a tap through two targets, the page button and then the recipe's cell. GetGuideTransform
 * picks the target and records the choice in mStep, which CountsClick reads to let only the cell's
 * tap complete the step. A page change comes back as a CombinChange event and re-points the
 * overlay.
 */
#include "features/guide/GuideCombinSelectClick.h"

#include "data/assets/LoaderManager.h"
#include "data/tables/ItemRows.h"
#include "features/items/CombinWindow.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

CombinWindow* GuideCombinSelectClick::Window() {
  UIManager* ui = UIManager::TryGetInstance();
  return ui ? ui->FindWindow<CombinWindow>() : nullptr;
}

bool GuideCombinSelectClick::CanShow() {
  CombinWindow* window = Window();
  return window && window->hasOpen();
}

bool GuideCombinSelectClick::CanClose() { return !CanShow(); }

engine::Transform* GuideCombinSelectClick::GetGuideTransform() {
  CombinWindow* window = Window();
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<CombinData>(mCombinConfig) : nullptr;
  // Leaves mStep as it was, since no new target was chosen.
  if (!window || !row) return nullptr;
  const auto type = static_cast<CombinType>(row->combinType);
  if (type != window->GetCombinType()) {
    mStep = 2;
    return window->GetBtnPageTr(type);
  }
  mStep = 1;
  engine::Transform* cell = window->GetCombinTr(mCombinConfig);
  if (!cell) LogMissingTarget(mGuideData->wndName, std::to_string(mCombinConfig));
  return cell;
}

void GuideCombinSelectClick::OnShow() {
  RegisterEvent(GeneratorType::CombinChange, {this, &GuideCombinSelectClick::OnCombinChange});
  GuideCombinStep::OnShow();
}

bool GuideCombinSelectClick::CountsClick(engine::GameObject* clicked) {
  return GuideCombinStep::CountsClick(clicked) && mStep == 1;
}

void GuideCombinSelectClick::OnCombinChange(const EventArgs* record) {
  // The cast yields null for a record of another payload type, so only one carrying a CombinType
  // re-points the overlay.
  if (dynamic_cast<const EventArgs1<CombinType>*>(record)) RefreshOverlay();
}

}  // namespace varnos
