/*
 * Rolls the chance, then plans the hero's healing unless no hero exists or its tally book counts
 * it dead.
 */
#include "abilities/AttackAddHpImpact.h"

#include "actors/Player.h"

namespace varnos {

PerformNodePtr AttackAddHpImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  if (!IsProbability()) return nullptr;
  Player* hero = Player::Instance();
  if (!hero || hero->tallyBook.isDeath()) return nullptr;
  return hero->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize);
}

}  // namespace varnos
