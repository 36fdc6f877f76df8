/*
 * Redraws the guide overlay from the current step whenever OnRefreshGuide runs. With a target it
 * sets the notice, takes a pooled effect if none is held, and moves effect and arrow to the
 * control. Without one it returns the effect and hides the arrow.
 */
#include "features/guide/GuideWindow.h"

#include <string>

#include "data/team/GameUtils.h"
#include "features/guide/GuideManager.h"
#include "platform/base/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetMath.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/UIEffect.h"

namespace varnos {

namespace {

struct ArrowPlace {
  engine::Vector3 position;
  float angle;
};

// By the quadrant of the target's centre in the window; a centre on an axis counts as right of
// it or above it.
ArrowPlace ArrowFor(float x, float y) {
  // A centre at (-200, -100) puts the arrow at (72, 47) turned by 90; a centre at (0, 0) reaches
  // the last case, (-61, -47) turned by -90.
  if (x < 0) return y < 0 ? ArrowPlace{{72, 47, 0}, 90} : ArrowPlace{{66, -47, 0}, 0};
  return y < 0 ? ArrowPlace{{-61, 47, 0}, 180} : ArrowPlace{{-61, -47, 0}, -90};
}

}  // namespace

void GuideWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrEffect", mTrEffect);
  f("mArrowTrans", mArrowTrans);
  f("mTrNotice", mTrNotice);
  f("mLabInfo", mLabInfo);
}

void GuideWindow::OnInitWindow() {
  mbGuideLayerWnd = true;
  if (engine::Transform* notice = mTrNotice.get()) notice->gameObject()->SetActive(false);
}

// The reference is reset after the return, so a second call finds nothing and cannot hand the same
// effect back twice.
void GuideWindow::ReverEffect() {
  if (ParticleCtrl* effect = mParticleEffect.get())
    ParticlePool::Instance().RevertObject(kGuideEffect, effect, false);
  mParticleEffect.reset();
}

void GuideWindow::OnRefreshGuide() {
  GuideManager* manager = GuideManager::Instance();
  GuideInfo* current = manager ? manager->nowGuide() : nullptr;
  GuideBase* step = current ? current->guide.get() : nullptr;
  if (!step) return;
  engine::Transform* target = step->GetGuideTransform();
  if (!target) {
    ReverEffect();
    if (engine::Transform* arrow = mArrowTrans.get()) arrow->gameObject()->SetActive(false);
    return;
  }
  if (engine::Transform* notice = mTrNotice.get()) {
    const std::string text = step->noticeType() != 0 ? step->noticeString() : std::string();
    notice->gameObject()->SetActive(!text.empty());
    if (!text.empty()) {
      if (LabelWidget* label = mLabInfo.get()) label->SetText(text);
      // Notice type 2 looks for the child "pos2"; a template without that mark gets the default
      // position.
      engine::Transform* mark = transform()->Find("pos" + std::to_string(step->noticeType()));
      notice->SetLocalPosition(mark ? mark->localPosition() : engine::Vector3());
    }
  }
  // An effect still held is only moved further down. The UIEffect that hosts it is kept when the
  // effect goes back to the pool, so it is made once and used again.
  if (!mParticleEffect.get()) {
    if (!mUIEffect.get() && mTrEffect.get())
      mUIEffect = engine::Ref<UIEffect>(
          GameUtils::GetUIEffect<UIEffect>(mTrEffect->gameObject(), kEffectDepth));
    mParticleEffect = engine::Ref<ParticleCtrl>(GameUtils::ShowUIEffect<ParticlePool>(
        static_cast<ParticleCtrl*>(nullptr), mUIEffect.get(), kGuideEffect));
    if (engine::Transform* arrow = mArrowTrans.get()) arrow->gameObject()->SetActive(true);
  }
  const engine::Bounds bounds = engine::WidgetMath::CalculateAbsoluteWidgetBounds(target);
  // The corners are brought into the window's local space because ArrowFor reads the signs from
  // the window's origin: corners at x -300 and -100 give -200, left of it.
  const engine::Vector3 centre = (transform()->InverseTransformPoint(bounds.min()) +
                                  transform()->InverseTransformPoint(bounds.max())) *
                                 0.5f;
  if (engine::Transform* effect = mTrEffect.get()) effect->SetPosition(target->position());
  if (engine::Transform* arrow = mArrowTrans.get()) {
    const ArrowPlace place = ArrowFor(centre.x, centre.y);
    arrow->SetLocalPosition(place.position);
    arrow->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0, 0, place.angle)));
  }
}

}  // namespace varnos
