/*
 * Finds the step's control on demand and keeps it, so the show test, the close test and the
 * pointer share one look-up while the control lives.
 */
#include "features/guide/GuideNormalClick.h"

#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

MyWindow* GuideNormalClick::Window() const {
  UIManager* ui = UIManager::TryGetInstance();
  return ui ? ui->FindWindow(mGuideData->wndName) : nullptr;
}

engine::Transform* GuideNormalClick::GetGuideTransform() {
  // An empty result is not final: each later call searches again, so a control created late is
  // still found.
  if (!mTargetTarns.get())
    mTargetTarns = engine::Ref<engine::Transform>(GuideClickStep::GetGuideTransform());
  return mTargetTarns.get();
}

bool GuideNormalClick::CanShow() {
  if (!WindowReady(Window())) return false;
  engine::Transform* target = GetGuideTransform();
  return !target || target->gameObject()->activeInHierarchy();
}

bool GuideNormalClick::CanClose() {
  MyWindow* window = Window();
  if (!window || !window->hasOpen()) return true;
  engine::Transform* target = GetGuideTransform();
  return !target || !target->gameObject()->activeInHierarchy();
}

}  // namespace varnos
