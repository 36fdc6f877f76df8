#pragma once

#include <cstdint>

#include "abilities/BuffImpact.h"
#include "abilities/perform/PerformNode.h"
#include "data/tables/PropertyAtkType.h"

namespace varnos {

class Actor;
class BagItemData;
class LifeTarget;
class SequenceNode;

// The calling contract of the effect hooks: at each moment of an actor's planning, whose effects
// are asked in which order, and what becomes of the nodes they hand back. Buffs and abilities
// are walked in list order. Unless said otherwise the nodes are gathered into one parallel node
// made on the first one, and nothing comes back when no hook gave a node. The actor's planning
// operations are built on these; every outcome is booked in the ledgers at once.
class ImpactHooks {
 public:
  // Round start of the actor (after its ledger was reset): buffs, then abilities.
  static PerformNodePtr EnterRound(Actor& actor);
  // The extra turns of the round that the abilities give.
  static std::int32_t StartAttackCount(const Actor& actor);
  // The turn decision: every ability is asked (also after one took the turn); each node goes
  // straight into the turn sequence. Whether any took the turn.
  static bool BehaviorAI(Actor& actor, SequenceNode& turn);
  // Attack start and end, and item use: nothing for a dead actor; buffs, then (unless the actor
  // died meanwhile) abilities.
  static PerformNodePtr StartAttack(Actor& actor, LifeTarget* hurter);
  static PerformNodePtr EndAttack(Actor& actor, LifeTarget* hurter);
  static PerformNodePtr UseItem(Actor& actor, const BagItemData& item);
  // Round end: nothing for a dead actor; buffs, then the buffs' turn count, then abilities.
  static PerformNodePtr ExitRound(Actor& actor);
  // A move step: the buffs' move count, then abilities, then buffs.
  static PerformNodePtr Move(Actor& actor);

  // One strike of an attacker on a living target with the damage formula: the dodge roll, the
  // attacker's hit hooks, the target's start-of-hurt, the attacker's damage recalculation and
  // critical hooks, the target's hurt hooks, at least 1 damage, the freeze break, the texts,
  // the ledger, the attacker's end-of-hit hooks, then the target's death. Always a node, but
  // nothing for a target already dead in its ledger.
  static PerformNodePtr Strike(Actor& attacker, LifeTarget& hurter, PropertyAtkType atkType,
                               std::int32_t hurtRatio, std::int32_t addhurt);
  // Damage of a known size on an actor (items, map objects, buffs): the actor's start-of-hurt
  // (as its own attacker), the attacker's recalculation when there is one, the hurt hooks, the
  // freeze break and the sleepers woken when it hurts, the text and the ledger, the death.
  static PerformNodePtr Damage(Actor& target, Actor* attacker, PropertyAtkType atkType,
                               std::int32_t value, std::int32_t size, bool isCritical);
  // A death: the dying actor's abilities first; the first feigned-death node averts it (unless
  // the ledger already feigns death, which makes it count for real); otherwise the ledger's hit
  // points go to 0, the death node, the killer's kill hooks and every other actor's hooks.
  static PerformNodePtr Death(Actor& dying, Actor* attacker);
  // The killer's kill count, then its abilities' kill hooks.
  static PerformNodePtr Kill(Actor& killer, LifeTarget& dead);
  // An actor hears of another's death.
  static PerformNodePtr ActorDie(Actor& actor, Actor& dead);

  // A buff planned for the maker (releaseTarget 0) or for `self` (1): nothing for a missing
  // row, a receiver dead or feigning death, or one that resists it; the maker's attack of the
  // buff's element goes in "atk" for damage and bomb buffs; one provisional stack is booked
  // while the receiver is below the maximum.
  static PerformNodePtr AddBuff(Actor& self, Actor* maker, std::int32_t buffID,
                                std::int32_t releaseTarget, const AttributeProtectSet* ex,
                                const BuffParams* param);
  // The removal of a buff planned for `self` (releaseTarget 1) or the maker (0), taking its
  // provisional stacks off at once; nothing while either is dead or feigning death.
  static PerformNodePtr RemoveBuff(Actor& self, Actor* maker, std::int32_t buffID,
                                   std::int32_t releaseTarget);

  // The chance that damage breaks a freeze: a roll of [0, 100) at most this.
  static constexpr int kFreezeBreak = 79;
};

}  // namespace varnos
