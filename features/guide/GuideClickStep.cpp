/*
 * Watches for a click on a guide step's target. OnShow hooks the global click event and opens the
 * overlay window, OnGlobalClick notes the first click that counts and has GuideManager update, and
 * OnFinish removes the hook and closes the overlay.
 */
#include "features/guide/GuideClickStep.h"

#include "features/guide/GuideManager.h"
#include "features/guide/GuideWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerInput.h"
#include "ui/window/UIManager.h"

namespace varnos {

// The hook captures this, so it must not outlive the step.
GuideClickStep::~GuideClickStep() { RemoveClickHook(); }

void GuideClickStep::OnShow() {
  // Showing twice would otherwise leave the first hook in place with its token overwritten.
  RemoveClickHook();
  mClickToken = engine::PointerInput::onClick().Add(
      [this](engine::GameObject* clicked) { OnGlobalClick(clicked); });
  UIManager* ui = UIManager::Instance();
  mGuideWindow = engine::Ref<GuideWindow>(ui ? ui->OpenWindow<GuideWindow>() : nullptr);
  RefreshOverlay();
}

void GuideClickStep::OnFinish() {
  RemoveClickHook();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<GuideWindow>();
}

void GuideClickStep::RefreshOverlay() {
  if (GuideWindow* window = mGuideWindow.get()) window->OnRefreshGuide();
}

bool GuideClickStep::CountsClick(engine::GameObject* clicked) {
  engine::Transform* target = GetGuideTransform();
  // The target object itself must be the one clicked; a click reported for one of its children
  // does not count.
  return clicked && target && target->gameObject() == clicked;
}

void GuideClickStep::OnGlobalClick(engine::GameObject* clicked) {
  if (mHasClick || !CountsClick(clicked)) return;
  mHasClick = true;
  if (GuideManager* manager = GuideManager::Instance()) manager->UpdateGuide();
}

void GuideClickStep::RemoveClickHook() {
  if (mClickToken == 0) return;
  engine::PointerInput::onClick().Remove(mClickToken);
  mClickToken = 0;
}

}  // namespace varnos
