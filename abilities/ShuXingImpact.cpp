/*
 * Keeps the buff's property set in step with its stack count from start to removal, with an
 * optional model scale alongside.
 */
#include "abilities/ShuXingImpact.h"

#include "actors/Actor.h"

namespace varnos {

void ShuXingImpact::OnStartBuff(const BuffParams*) {
  buffInfo->UpdateProperty(overlayCount());
  // An hpDamage of 150 gives a scale of 1.5; removal sets 1, not an earlier scale.
  if (hpDamage() > 0) Rescale(static_cast<float>(hpDamage()) / 100.0f);
}

void ShuXingImpact::OnOverlayCountChange() { buffInfo->UpdateProperty(overlayCount()); }

void ShuXingImpact::OnRemoveBuff() {
  buffInfo->ClearProperty();
  if (hpDamage() > 0) Rescale(1.0f);
}

void ShuXingImpact::Rescale(float scale) {
  Actor* owner = actor();
  if (ActorCanvas* model = owner ? owner->actorCanvas.get() : nullptr) model->SetScale(scale);
}

}  // namespace varnos
