/*
 * Gives the hooks that take arguments a default that returns nullptr and touches nothing, so a
 * derived effect overrides just the moments it reacts to. ReCalculateDamage and OnHurt receive the
 * damage by reference and leave it unchanged here, so it passes through as it came.
 */
#include "abilities/Impact.h"

namespace varnos {

PerformNodePtr Impact::OnStartAttack(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnCritical(LifeTarget*, DamageValue) { return nullptr; }
PerformNodePtr Impact::OnHitTarget(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnStartHurt(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::ReCalculateDamage(LifeTarget*, DamageValue&) { return nullptr; }
PerformNodePtr Impact::OnHurt(LifeTarget*, DamageValue&) { return nullptr; }
PerformNodePtr Impact::OnEndHitTarget(LifeTarget*, DamageValue) { return nullptr; }
PerformNodePtr Impact::OnKill(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnDodge(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnDeath(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnEndAttack(LifeTarget*) { return nullptr; }
PerformNodePtr Impact::OnUseItem(const BagItemData&) { return nullptr; }

}  // namespace varnos
