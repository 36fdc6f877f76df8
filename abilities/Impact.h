#pragma once

#include <cstdint>

#include "abilities/perform/PerformNode.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyType.h"
#include "data/team/DamageValue.h"

namespace varnos {

class Actor;
class BagItemData;
class LifeTarget;

// Base of every combat effect of an ability or a buff. It belongs to one actor, which calls its
// hooks at fixed moments while a round is planned (ImpactHooks holds the calling order). A hook
// that has something to show hands back one perform node from the node pool, owned by the
// caller from then on; the damage hooks may change the damage in place, and GetProperty adds
// the effect's attributes to every attribute query of its owner. Hooks never fail: nothing to
// show is nullptr.
class Impact {
 public:
  Impact() = default;
  Impact(const Impact&) = delete;
  Impact& operator=(const Impact&) = delete;
  virtual ~Impact() = default;

  // The owner, set by the factory before any hook runs; the owner outlives its effects.
  Actor* actor() const { return actor_; }
  void SetActor(Actor* owner) { actor_ = owner; }

  // The effect's own attribute contributions. A set left non-empty keeps counting in every
  // attribute query until the effect clears it.
  AttributeProtectSet propertySet;

  // The hooks, in slot order. `hurter` is the object struck, `attacker` the one striking.
  virtual PerformNodePtr OnEnterRound() { return nullptr; }
  virtual PerformNodePtr OnStartAttack(LifeTarget* hurter);
  virtual PerformNodePtr OnCritical(LifeTarget* hurter, DamageValue damage);
  virtual PerformNodePtr OnHitTarget(LifeTarget* hurter);
  virtual PerformNodePtr OnStartHurt(LifeTarget* attacker);
  virtual PerformNodePtr ReCalculateDamage(LifeTarget* hurter, DamageValue& damage);
  virtual PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage);
  virtual PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage);
  virtual PerformNodePtr OnKill(LifeTarget* hurter);
  virtual PerformNodePtr OnDodge(LifeTarget* attacker);
  // The attacker may be nullptr.
  virtual PerformNodePtr OnDeath(LifeTarget* attacker);
  virtual PerformNodePtr OnEndAttack(LifeTarget* hurter);
  virtual PerformNodePtr OnMove() { return nullptr; }
  virtual PerformNodePtr OnUseItem(const BagItemData& item);
  virtual PerformNodePtr OnExitRound() { return nullptr; }
  virtual void OnHpChange() {}
  // The effect's value of the attribute, 0 when its set does not hold it.
  virtual std::int32_t GetProperty(PropertyType type) const {
    return propertySet.GetAttributeValue(type);
  }

 private:
  Actor* actor_ = nullptr;
};

}  // namespace varnos
