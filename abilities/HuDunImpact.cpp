/*
 * Keeps the remaining shield points in the current int parameter, which start and overlay fill and
 * OnHurt drains.
 */
#include "abilities/HuDunImpact.h"

#include <algorithm>

namespace varnos {

void HuDunImpact::OnStartBuff(const BuffParams* params) {
  if (const std::int32_t* points = Param(params, kPoints)) SetCurIntParam(*points);
}

void HuDunImpact::OnOverlayBuff(const BuffParams* params) {
  if (const std::int32_t* points = Param(params, kPoints))
    SetCurIntParam(Wrap(std::int64_t{curIntParam()} + *points));
}

PerformNodePtr HuDunImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  if (static_cast<std::int32_t>(damage.atkType) != intParam() || damage.damageValue <= 0)
    return nullptr;
  // The outer max stops a negative balance from adding damage. With 30 points against 50 damage,
  // 30 are absorbed, leaving 0 points and 20 damage.
  std::int32_t absorbed = std::max(0, std::min(curIntParam(), damage.damageValue));
  SetCurIntParam(curIntParam() - absorbed);
  damage.damageValue -= absorbed;
  return nullptr;
}

}  // namespace varnos
