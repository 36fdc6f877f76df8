/*
 * Redirects the inherited heal by overriding only the choice of camps.
 */
#include "abilities/KongZhiTwoBImpact.h"

#include "combat/CombatUtils.h"

namespace varnos {

std::array<AttackTargetCamp, 2> KongZhiTwoBImpact::HealedCamps() const {
  return CombatUtils::GetOtherTargetCamp(actor());
}

}  // namespace varnos
