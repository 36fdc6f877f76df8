/*
 * Plans healing, damage and death for a target on its ledger, and builds the perform nodes that
 * show them later. The Perform methods work on tallyBook, so a second hit planned in the same
 * round already sees the loss of the first, while mHp changes through set_hp. ResetTallyBook
 * copies the real cell and hit points back into the ledger. PerformDamage books its loss through
 * SettleHurt, which also calls the hook for subclasses.
 */
#include "actors/LifeTarget.h"

#include <algorithm>
#include <string>

#include "abilities/ActorSleepNode.h"
#include "abilities/DeathNode.h"
#include "abilities/HeadTextNode.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "actors/HurtTextCtrl.h"
#include "core/pools/NodePool.h"
#include "data/team/GameUtils.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

namespace {

// Cuts a 64-bit result to its low 32 bits, so an overflow wraps instead of being undefined:
// 2147483648 becomes -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

PerformNodePtr HurtValueNode(LifeTarget* target, std::int32_t value, HurtText::TextColorType color,
                             HurtText::MoveType moveType, std::int32_t size) {
  auto node = NodePool::GetNode<HeadTextNode>();
  node->SetHurtValue(target, value, color, moveType, size);
  return node;
}

}  // namespace

LifeTarget::LifeTarget() = default;
LifeTarget::~LifeTarget() = default;

std::int32_t LifeTarget::maxHp() const {
  std::int32_t max = tallyBook.GetProperty(PropertyType::MaxHp);
  // Integer division: 103 gives 20, and 3 gives 0, which is raised to 1.
  if (tallyBook.isSpuriousDeath()) max = std::max(max / 5, 1);
  return max;
}

void LifeTarget::set_hp(std::int32_t value) {
  if (value == mHp) return;
  std::int32_t old = mHp;
  // maxHp depends on the ledger's feigning flag, so that flag must be set before a call that
  // relies on it. The inner max keeps the upper bound from falling below 0, which std::clamp does
  // not allow.
  mHp = std::clamp(value, 0, std::max(maxHp(), 0));
  OnPropertyChange(PropertyName::hp, old, mHp);
}

void LifeTarget::OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
  actionPropertyChange(name, old, value);
}

void LifeTarget::OnCreateByRelevanceID(std::int32_t configID) {
  tallyBook.SetLifeTarget(this);
  TileAssembly::OnCreateByRelevanceID(configID);
}

void LifeTarget::OnInit() {
  tallyBook.SetLifeTarget(this);
  TileAssembly::OnInit();
  // Runs after the base init so that the ledger copies the cell and hit points which that init
  // leaves.
  ResetTallyBook();
}

void LifeTarget::ResetTallyBook() {
  tallyBook.set_curXpos(xPos());
  tallyBook.set_curYpos(yPos());
  tallyBook.set_curHp(hp());
  tallyBook.ResetTallyBook();
}

void LifeTarget::OnDestroy() {
  liftDieType = LifeDieType::kill;
  TileAssembly::OnDestroy();
}

void LifeTarget::OnDeath() { DestroyOneself(); }

void LifeTarget::SetHurtValue(const std::string& text, HurtText::TextColorType color,
                              HurtText::MoveType moveType, std::int32_t size) {
  if (!canvas) return;
  HurtTextCtrl::AddText(this, text, color, moveType, size);
}

void LifeTarget::WakeSleepersAround(CompositeNode& into) {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return;
  const int x = tallyBook.curXpos();
  const int y = tallyBook.curYpos();
  for (int i = x - 1; i <= x + 1; ++i) {
    for (int j = y - 1; j <= y + 1; ++j) {
      auto* actor = dynamic_cast<Actor*>(map->GetRealSceneObj(3, i, j));
      if (!actor || actor->tallyBook.isDeath() || !actor->tallyBook.isSleep()) continue;
      // Clearing the flag now keeps a second hit in the same round from adding another wake node
      // for this actor.
      actor->tallyBook.set_isSleep(false);
      auto wake = NodePool::GetNode<ActorSleepNode>();
      wake->SetSleep(actor, true);
      into.AddNode(std::move(wake));
    }
  }
}

PerformNodePtr LifeTarget::PerformDeath(Actor* /*attacker*/) {
  auto node = NodePool::GetNode<DeathNode>();
  node->SetLifeTarget(this);
  return node;
}

PerformNodePtr LifeTarget::PerformRecovery(std::int32_t rateParm, std::int32_t intParam,
                                           std::int32_t size) {
  if (tallyBook.isDeath() || tallyBook.isSpuriousDeath()) return nullptr;
  // With rate 20, maxHp 250 and amount 10 the base is 20 * 250 / 100 + 10 = 60. A ZhiLiaoRate of
  // 5000 makes it 60 * 15000 / 10000 = 90, and a ZhiLiao of 5 gives 95. Each division drops its
  // remainder.
  std::int32_t base = Wrap(Wrap(std::int64_t{rateParm} * maxHp()) / 100 + std::int64_t{intParam});
  std::int32_t scaled =
      Wrap(std::int64_t{base} *
           Wrap(10000 + std::int64_t{tallyBook.GetProperty(PropertyType::ZhiLiaoRate)}) / 10000);
  std::int32_t amount = Wrap(std::int64_t{tallyBook.GetProperty(PropertyType::ZhiLiao)} + scaled);
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(
      HurtValueNode(this, amount, HurtText::TextColorType::hui, HurtText::MoveType::Middle, size));
  tallyBook.set_curHp(Wrap(std::int64_t{tallyBook.curHp()} + amount));
  return parallel;
}

PerformNodePtr LifeTarget::PerformHp(std::int32_t hpValue, HurtText::TextColorType color,
                                     HurtText::MoveType movetype, std::int32_t size) {
  auto parallel = NodePool::GetNode<ParallelNode>();
  parallel->AddNode(HurtValueNode(this, hpValue, color, movetype, size));
  tallyBook.set_curHp(Wrap(std::int64_t{tallyBook.curHp()} + hpValue));
  // Asked after the ledger has changed, so that this loss counts.
  if (tallyBook.isDeath()) parallel->AddNode(PerformDeath(nullptr));
  return parallel;
}

PerformNodePtr LifeTarget::PerformDamage(Actor* attacker, PropertyAtkType atktype,
                                         std::int32_t damgevalue, std::int32_t size,
                                         bool isCritical) {
  DamageValue damage = GameUtils::DamageCalculate(atktype, damgevalue, isCritical);
  HurtText::MoveType motion = HurtText::MoveType::Middle;
  if (attacker) {
    engine::Vector3 from = attacker->position();
    engine::Vector3 to = position();
    motion = GameUtils::GetHeadDir(from.x, from.y, to.x, to.y);
  }
  auto parallel = NodePool::GetNode<ParallelNode>();
  // Must come before SettleHurt: the search skips the dead, so a sleeping target killed by this
  // damage would otherwise get no wake node.
  if (damage.damageValue > 0) WakeSleepersAround(*parallel);
  HurtText::TextColorType color = damage.isCritical
                                      ? HurtText::TextColorType::bao
                                      : GameUtils::GetPropertyTypeColor(damage.atkType);
  // The text takes the damage negated, while SettleHurt takes it as a positive loss: 30 shows -30
  // and lowers 100 to 70.
  parallel->AddNode(
      HurtValueNode(this, Wrap(-std::int64_t{damage.damageValue}), color, motion, size));
  SettleHurt(attacker, damage.damageValue);
  if (tallyBook.isDeath()) parallel->AddNode(PerformDeath(nullptr));
  return parallel;
}

void LifeTarget::SettleHurt(Actor* attacker, std::int32_t damageValue) {
  tallyBook.set_curHp(Wrap(std::int64_t{tallyBook.curHp()} - damageValue));
  OnHurtSettled(attacker);
}

}  // namespace varnos
