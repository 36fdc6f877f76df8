/*
 * Turns the moments of a planned round into perform nodes by walking an actor's buffs and
 * abilities and gathering what their hooks return. Strike and Damage send one DamageValue through
 * the recalculation and hurt steps, queue its text, settle it in the ledger and go on to
 * PerformDeath if the ledger then reports death. Death either stops at a feigned death or
 * continues into Kill and ActorDie. AddBuff and RemoveBuff book their change in the ledger while
 * planning, ahead of the node being played.
 */
#include "abilities/ImpactHooks.h"

#include <string>

#include "abilities/AbilityImpact.h"
#include "abilities/AddBuffNode.h"
#include "abilities/DeathNode.h"
#include "abilities/HeadTextNode.h"
#include "abilities/HurtEffectNode.h"
#include "abilities/RemoveBuffNode.h"
#include "abilities/perform/HookNodes.h"
#include "abilities/perform/SequenceNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

// Must equal the name the feigned-death node reports, because Death recognises it by this
// comparison. Without a match the node would be gathered like any other and the actor would die.
constexpr const char* kSpuriousDeathNode = "SpuriousDeathNode";

// Walks by index and reads the size again each turn: a hook never changes the list it is
// called from, but the walk stays sound if one does.
template <class List, class F>
void Each(const List& list, F&& f) {
  for (std::size_t i = 0; i < list.size(); ++i) f(*list[i]);
}

HurtText::MoveType HeadDir(const SceneObj& attacker, const SceneObj& hurt) {
  engine::Vector3 a = attacker.position();
  engine::Vector3 h = hurt.position();
  return GameUtils::GetHeadDir(a.x, a.y, h.x, h.y);
}

PerformNodePtr HeadText(LifeTarget& target, std::int32_t value, HurtText::TextColorType color,
                        HurtText::MoveType motion, std::int32_t size) {
  auto node = NodePool::GetNode<HeadTextNode>();
  node->SetHurtValue(&target, value, color, motion, size);
  return node;
}

// Goes through unsigned arithmetic because negating the lowest 32-bit value as a signed number
// overflows. 25 becomes -25, while the lowest value comes back as itself.
std::int32_t Negate(std::int32_t v) {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
}

// Each freeze of the actor breaks with a roll of at most kFreezeBreak out of [0, 100).
void BreakFreezes(Actor& actor, Actor* maker, HookNodes& into) {
  Each(actor.buffImpacts, [&](BuffImpact& buff) {
    if (buff.buffStatus() != BuffStatus::BingDong) return;
    // The bound is inclusive: with rolls from 0 to 99, the 80 values 0 to 79 remove the freeze.
    // Each freeze buff gets its own roll.
    if (GameUtils::Random(0, 100) <= ImpactHooks::kFreezeBreak)
      into.Add(ImpactHooks::RemoveBuff(actor, maker, buff.buffID(), 1));
  });
}

// Null counts as gone, so AddBuff and RemoveBuff can dereference the pointer after this one check.
bool Gone(const Actor* actor) {
  return !actor || actor->tallyBook.isDeath() || actor->tallyBook.isSpuriousDeath();
}

}  // namespace

// Does not check for death, so an effect that must stay silent for a dead owner tests that itself,
// as HpRecoverImpact does.
PerformNodePtr ImpactHooks::EnterRound(Actor& actor) {
  HookNodes nodes;
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnEnterRound()); });
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnEnterRound()); });
  return nodes.Take();
}

std::int32_t ImpactHooks::StartAttackCount(const Actor& actor) {
  std::int32_t count = 0;
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { count += a.StartAttackCount(); });
  return count;
}

bool ImpactHooks::BehaviorAI(Actor& actor, SequenceNode& turn) {
  bool any = false;
  Each(actor.abilityImpacts, [&](AbilityImpact& a) {
    bool taken = false;
    turn.AddNode(a.OnBehaviorAI(taken));
    // The flag starts false for each ability and is merged with or, so a later ability that
    // declines cannot undo an earlier one that took the turn.
    any = any || taken;
  });
  return any;
}

PerformNodePtr ImpactHooks::StartAttack(Actor& actor, LifeTarget* hurter) {
  if (actor.tallyBook.isDeath()) return nullptr;
  HookNodes nodes;
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnStartAttack(hurter)); });
  // Outcomes are booked during planning, so the actor may have died in the buff walk. The nodes
  // gathered so far are still returned, but the abilities are not asked.
  if (actor.tallyBook.isDeath()) return nodes.Take();
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnStartAttack(hurter)); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::EndAttack(Actor& actor, LifeTarget* hurter) {
  if (actor.tallyBook.isDeath()) return nullptr;
  HookNodes nodes;
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnEndAttack(hurter)); });
  if (actor.tallyBook.isDeath()) return nodes.Take();
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnEndAttack(hurter)); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::UseItem(Actor& actor, const BagItemData& item) {
  if (actor.tallyBook.isDeath()) return nullptr;
  HookNodes nodes;
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnUseItem(item)); });
  if (actor.tallyBook.isDeath()) return nodes.Take();
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnUseItem(item)); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::ExitRound(Actor& actor) {
  if (actor.tallyBook.isDeath()) return nullptr;
  HookNodes nodes;
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnExitRound()); });
  // Counting after the buff walk lets each buff act before its turn is counted; the abilities then
  // see the state after the count.
  actor.OnTurnBuff(BuffRoundType::turn);
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnExitRound()); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::Move(Actor& actor) {
  actor.OnTurnBuff(BuffRoundType::move);
  HookNodes nodes;
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnMove()); });
  Each(actor.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnMove()); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::Strike(Actor& attacker, LifeTarget& hurter, PropertyAtkType atkType,
                                   std::int32_t hurtRatio, std::int32_t addhurt) {
  if (hurter.tallyBook.isDeath()) return nullptr;
  // The node must exist from the start, because WakeSleepersAround is handed it before any hook
  // has returned something.
  HookNodes nodes = HookNodes::Always();
  hurter.WakeSleepersAround(*nodes.node());
  const HurtText::MoveType motion = HeadDir(attacker, hurter);
  // Null when the target is not an Actor; its critical hooks, the freeze rolls and the hurt
  // particle are then skipped.
  Actor* hurtActor = dynamic_cast<Actor*>(&hurter);

  // Dodged: the miss text and the dodge, nothing else.
  std::int64_t dodge = std::int64_t{hurter.tallyBook.GetProperty(PropertyType::Dodge)} -
                       attacker.tallyBook.GetProperty(PropertyType::Hit);
  // The chance is in ten-thousandths: dodge 3000 against hit 1000 leaves 2000, so rolls 0 to 1999
  // miss, which is 20 per cent. A difference of zero or less can never miss.
  if (GameUtils::Random(0, 10000) < dodge) {
    auto miss = NodePool::GetNode<HeadTextNode>();
    miss->SetHeadText(&hurter, "0", HurtText::TextColorType::miss, motion, LifeTarget::kTextSize);
    nodes.Add(std::move(miss));
    nodes.Add(hurter.PerformDodge(&attacker));
    return nodes.Take();
  }

  Each(attacker.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnHitTarget(&hurter)); });
  Each(attacker.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnHitTarget(&hurter)); });
  nodes.Add(hurter.PerformStartHurt(&attacker));

  // The formula reads the attributes live: what the hooks above set counts.
  std::int32_t level = attacker.actorInfo ? attacker.actorInfo->level() : 0;
  DamageValue damage = GameUtils::DamageCalculate(level, atkType, attacker.tallyBook,
                                                  hurter.tallyBook, hurtRatio, addhurt);
  // All abilities work on the same damage object, so their changes add up in list order, and
  // whatever isCritical holds afterwards decides the branch below.
  Each(attacker.abilityImpacts,
       [&](AbilityImpact& a) { nodes.Add(a.ReCalculateDamage(&hurter, damage)); });
  if (damage.isCritical) {
    // Taken after the recalculation and passed by value, so critical hooks can react to the amount
    // but not alter it.
    const DamageValue copy = damage;
    Each(attacker.abilityImpacts,
         [&](AbilityImpact& a) { nodes.Add(a.OnCritical(&hurter, copy)); });
    attacker.OnTurnBuff(BuffRoundType::critical);
    if (hurtActor) {
      Each(hurtActor->abilityImpacts,
           [&](AbilityImpact& a) { nodes.Add(a.OnDeCritical(&attacker, copy)); });
      hurtActor->OnTurnBuff(BuffRoundType::becritical);
    }
  }
  nodes.Add(hurter.PerformHurt(&attacker, damage));
  // The floor comes after the hurt step, so full absorption still settles 1 damage: 50 against a
  // matching shield of 80 points falls to 0 and is raised to 1.
  if (damage.damageValue < 1) damage.damageValue = 1;
  if (hurtActor) BreakFreezes(*hurtActor, &attacker, nodes);

  HurtText::TextColorType color = damage.isCritical
                                      ? HurtText::TextColorType::bao
                                      : GameUtils::GetPropertyTypeColor(damage.atkType);
  std::int32_t shown = Negate(damage.damageValue);
  nodes.Add(HeadText(hurter, shown, color, motion, LifeTarget::kTextSize));
  if (hurter.sceneObjType == SceneObjType::Mob && shown < 0 && hurtActor) {
    auto hurt = NodePool::GetNode<HurtEffectNode>();
    hurt->SetHurtEffect(hurtActor, motion);
    nodes.Add(std::move(hurt));
  }
  // Settled before the end-of-hit hooks, which may therefore find the target already dead;
  // PerformDeath waits until they have all been asked.
  hurter.SettleHurt(&attacker, damage.damageValue);

  const DamageValue final = damage;
  Each(attacker.buffImpacts, [&](BuffImpact& b) { nodes.Add(b.OnEndHitTarget(&hurter, final)); });
  Each(attacker.abilityImpacts,
       [&](AbilityImpact& a) { nodes.Add(a.OnEndHitTarget(&hurter, final)); });
  // Landed hits alone count here, since a dodge has returned long before.
  attacker.OnTurnBuff(BuffRoundType::attack);
  if (hurter.tallyBook.isDeath()) nodes.Add(hurter.PerformDeath(&attacker));
  return nodes.Take();
}

PerformNodePtr ImpactHooks::Damage(Actor& target, Actor* attacker, PropertyAtkType atkType,
                                   std::int32_t value, std::int32_t size, bool isCritical) {
  HookNodes nodes = HookNodes::Always();
  // The attacker may be null here, so the target stands in for it.
  nodes.Add(target.PerformStartHurt(&target));
  DamageValue damage = GameUtils::DamageCalculate(atkType, value, isCritical);
  HurtText::MoveType motion = HurtText::MoveType::Middle;
  if (attacker) {
    motion = HeadDir(*attacker, target);
    Each(attacker->abilityImpacts,
         [&](AbilityImpact& a) { nodes.Add(a.ReCalculateDamage(&target, damage)); });
  }
  nodes.Add(target.PerformHurt(attacker, damage));
  // There is no floor of 1 as in Strike. When the hooks bring the damage to 0, no freeze is rolled
  // and no sleeper woken, yet the text and the settlement still follow.
  if (damage.damageValue > 0) {
    BreakFreezes(target, attacker, nodes);
    target.WakeSleepersAround(*nodes.node());
  }
  HurtText::TextColorType color = damage.isCritical
                                      ? HurtText::TextColorType::bao
                                      : GameUtils::GetPropertyTypeColor(damage.atkType);
  nodes.Add(HeadText(target, Negate(damage.damageValue), color, motion, size));
  target.SettleHurt(attacker, damage.damageValue);
  // Passes no attacker on; Death calls Kill only when it has one.
  if (target.tallyBook.isDeath()) nodes.Add(target.PerformDeath(nullptr));
  return nodes.Take();
}

PerformNodePtr ImpactHooks::Death(Actor& dying, Actor* attacker) {
  HookNodes nodes = HookNodes::Always();
  bool averted = false;
  Each(dying.abilityImpacts, [&](AbilityImpact& a) {
    // The walk goes on after a feigned death is accepted, so the remaining abilities are still
    // asked and their other nodes are kept.
    PerformNodePtr node = a.OnDeath(attacker);
    if (!node) return;
    if (node->nodeName() != kSpuriousDeathNode) {
      nodes.Add(std::move(node));
      return;
    }
    // Only the first feigned death can avert it, and not twice in a row.
    if (averted || dying.tallyBook.isSpuriousDeath()) {
      // The hook gave up ownership of this node and nothing will play it, so it goes back to the
      // pool.
      NodePool::ReplacePool(std::move(node));
      return;
    }
    // Set while planning, because JiaSiImpact reads the flag to refuse a second feint and to count
    // down at later round starts.
    dying.tallyBook.set_isSpuriousDeath(true);
    nodes.Add(std::move(node));
    averted = true;
  });
  // Leaves before the hit points are zeroed, so an averted death reaches neither the killer nor
  // the other actors.
  if (averted) return nodes.Take();

  dying.tallyBook.set_curHp(0);
  auto death = NodePool::GetNode<DeathNode>();
  death->SetLifeTarget(&dying);
  nodes.Add(std::move(death));
  if (attacker) nodes.Add(Kill(*attacker, dying));
  // Null entries, the dying actor and those that cannot continue their turn are skipped; without a
  // current map nobody hears of the death.
  if (TileMapManager* map = TileMapManager::current())
    for (Actor* actor : map->GetActors())
      if (actor && actor != &dying && actor->CanContinueTurn()) nodes.Add(ActorDie(*actor, dying));
  return nodes.Take();
}

PerformNodePtr ImpactHooks::Kill(Actor& killer, LifeTarget& dead) {
  killer.OnTurnBuff(BuffRoundType::killactor);
  HookNodes nodes;
  Each(killer.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnKill(&dead)); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::ActorDie(Actor& actor, Actor& dead) {
  HookNodes nodes;
  Each(actor.abilityImpacts, [&](AbilityImpact& a) { nodes.Add(a.OnActorDie(&dead)); });
  return nodes.Take();
}

PerformNodePtr ImpactHooks::AddBuff(Actor& self, Actor* maker, std::int32_t buffID,
                                    std::int32_t releaseTarget, const AttributeProtectSet* ex,
                                    const BuffParams* param) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BuffData>(buffID) : nullptr;
  if (!row) return nullptr;
  // Any other releaseTarget leaves the receiver null, which the next check turns into no node.
  Actor* receiver = releaseTarget == 0 ? maker : releaseTarget == 1 ? &self : nullptr;
  if (Gone(receiver)) return nullptr;
  if (row->resistanceBuffID != 0 && receiver->HasBuff(row->resistanceBuffID)) return nullptr;
  BuffParams params;
  if (param) params = *param;
  bool withAttack =
      maker && (row->buffStatus == BuffStatus::HpDamage || row->buffStatus == BuffStatus::ZhaDan);
  // Reads the maker's attack at planning time and replaces an "atk" the caller supplied, in the
  // local copy only. HpDamageImpact picks it up at buff start.
  if (withAttack) params["atk"] = maker->tallyBook.GetAtk(row->atktype);
  auto node = NodePool::GetNode<AddBuffNode>();
  // params is local and ends with this call, so the node must not hold on to the pointer. It is
  // null when neither the caller nor the attack supplied anything.
  node->SetBuffInfo(receiver, maker, buffID, ex, param || withAttack ? &params : nullptr);
  // At the maximum the node is still returned and just the provisional stack is withheld: with
  // maxOverlay 3, a count of 2 books one more and a count of 3 does not.
  if (receiver->GetBuffOverlay(buffID) < row->maxOverlay)
    receiver->tallyBook.AddBuffProperty(buffID, 1);
  return node;
}

PerformNodePtr ImpactHooks::RemoveBuff(Actor& self, Actor* maker, std::int32_t buffID,
                                       std::int32_t releaseTarget) {
  // Tested even when the maker is the one to lose the buff, so a dead `self` plans no removal for
  // anyone.
  if (Gone(&self)) return nullptr;
  Actor* loser = releaseTarget == 1 ? &self : releaseTarget == 0 ? maker : nullptr;
  if (Gone(loser)) return nullptr;
  auto node = NodePool::GetNode<RemoveBuffNode>();
  node->SetBuffInfo(loser, buffID);
  loser->tallyBook.RemoveBuff(buffID);
  return node;
}

}  // namespace varnos
