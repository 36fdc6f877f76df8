/*
 * Stateless static helpers that forward to the waiting window and to the label and transform
 * setters.
 */
#include "features/quests/ProgressionUi.h"

#include "platform/objects/Transform.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos {

void ProgressionUi::OpenWait() { WaitForLoadingWindow::Open(true); }

void ProgressionUi::CloseWait() { WaitForLoadingWindow::Close(); }

void ProgressionUi::SetLook(LabelWidget* label, const engine::Color& colour,
                            const engine::Color* outline) {
  if (!label) return;
  label->SetColor(colour);
  if (outline) {
    label->SetEffectStyle(LabelWidget::Effect::Outline);
    label->SetEffectColor(*outline);
  } else {
    // Without this reset, a label outlined by an earlier call would keep its outline.
    label->SetEffectStyle(LabelWidget::Effect::None);
  }
}

void ProgressionUi::SetLocalXY(engine::Transform* t, float x, float y) {
  if (!t) return;
  // The present z is read back, so moving in the plane leaves the depth alone.
  engine::Vector3 p = t->localPosition();
  t->SetLocalPosition(engine::Vector3(x, y, p.z));
}

}  // namespace varnos
