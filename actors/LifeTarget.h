#pragma once

#include <cstdint>
#include <string>

#include "abilities/perform/PerformNode.h"
#include "actors/LifeDieType.h"
#include "actors/TallyBook.h"
#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"
#include "data/team/DamageValue.h"
#include "data/team/HurtText.h"
#include "data/team/PropertyName.h"
#include "data/team/PropertyPart.h"
#include "platform/base/Delegate.h"
#include "platform/base/Vector3.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

class Actor;
class CompositeNode;

// Everything on the map that has hit points and can be hit: actors and destructible walls. It
// owns the target's combat ledger and the planning operations that a round calls on it: each
// books its effect in the ledger at once and hands back the perform nodes that show it when the
// round plays (nullptr when there is nothing to show); the real hit points change only when
// those nodes play. These base versions serve plain targets such as walls; actors override most
// of them. Main thread only.
class LifeTarget : public TileAssembly {
 public:
  static constexpr std::int32_t kTextSize = 14;

  LifeTarget();
  ~LifeTarget() override;

  TallyBook tallyBook;
  LifeDieType liftDieType = LifeDieType::kill;
  engine::Action<PropertyName, std::int32_t, std::int32_t> actionPropertyChange;

  // The ledger's combined MaxHp; a fifth of it (at least 1) while the ledger feigns death.
  std::int32_t maxHp() const;
  virtual std::int32_t hp() const { return mHp; }
  // Clamped to 0 .. maxHp; a change is reported through OnPropertyChange (hp, old, new).
  virtual void set_hp(std::int32_t value);
  // Where head texts start, in the target's local space.
  virtual engine::Vector3 headPoint() const { return engine::Vector3(0, 1, 0); }

  // One part of a combat property as the ledger reads it; a plain target has none.
  virtual std::int32_t GetPartProperty(PropertyType /*type*/, PropertyPart /*part*/) const {
    return 0;
  }
  // Reports to actionPropertyChange.
  virtual void OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  // The ledger takes the real cell and hit points and drops its provisional buffs.
  virtual void ResetTallyBook();
  // When a death node plays: the plain target leaves the map.
  virtual void OnDeath();
  // An actor's blow landed on the target.
  virtual void OnHurt(Actor* /*actor*/) {}
  // Queues a floating text over the target; nothing without a canvas.
  void SetHurtValue(const std::string& text, HurtText::TextColorType color,
                    HurtText::MoveType moveType, std::int32_t size);

  // ---- planning ----
  virtual PerformNodePtr PerformDeath(Actor* attacker);
  // Heals ZhiLiao + (rate % of the maximum + amount) scaled by ZhiLiaoRate; nothing for a dead or
  // feigning target.
  virtual PerformNodePtr PerformRecovery(std::int32_t rateParm, std::int32_t intParam,
                                         std::int32_t size);
  // A plain change of the hit points (positive heals), with the death it causes.
  virtual PerformNodePtr PerformHp(std::int32_t hp, HurtText::TextColorType color,
                                   HurtText::MoveType movetype, std::int32_t size);
  // Damage of a known size (items, bombs, map objects): no formula and no minimum.
  virtual PerformNodePtr PerformDamage(Actor* attacker, PropertyAtkType atktype,
                                       std::int32_t damgevalue, std::int32_t size, bool isCritical);
  // The target's side of a strike; nothing here.
  virtual PerformNodePtr PerformDodge(Actor* /*attacker*/) { return nullptr; }
  virtual PerformNodePtr PerformStartHurt(Actor* /*attacker*/) { return nullptr; }
  virtual PerformNodePtr PerformHurt(Actor* /*attacker*/, DamageValue& /*damage*/) {
    return nullptr;
  }

  // Takes the damage off the ledger's hit points, then tells OnHurtSettled. Every planned hurt
  // of a target books its damage through here.
  void SettleHurt(Actor* attacker, std::int32_t damageValue);

  // Wakes every sleeping actor within one cell of the ledger's cell (the cell itself included):
  // its ledger flag is cleared at once and its wake node joins `into`.
  void WakeSleepersAround(CompositeNode& into);

 protected:
  // A hurt was booked in the ledger (the hero reports its hit points here).
  virtual void OnHurtSettled(Actor* /*attacker*/) {}

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;

  std::int32_t mHp = 0;
};

}  // namespace varnos
