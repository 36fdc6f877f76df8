/*
 * Counts round starts down in curIntParam and, at 0, gathers the owner's damage, an optional blast
 * with splash damage and the buff's removal in one parallel node. The numbers behind the damage
 * arrive in the parameter map, stay in the fields until OnRemoveBuff, and travel through the save
 * record in between.
 */
#include "abilities/ZuZhouBuffImpact.h"

#include "abilities/EffectNode.h"
#include "abilities/ImpactHooks.h"
#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

namespace {

// A missing map or key reads as 0.
std::int32_t Value(const BuffParams* params, const char* key) {
  if (!params) return 0;
  auto it = params->find(key);
  return it == params->end() ? 0 : it->second;
}

}  // namespace

void ZuZhouBuffImpact::OnStartBuff(const BuffParams* params) {
  SetCurIntParam(intParam());
  if (!params) return;
  mAtkDamge = Value(params, "damge");
  mAtkRate = Value(params, "rate");
  mAtkFixDamge = Value(params, "fixdamge");
  mBaoZhaDamge = Value(params, "baozharate");
  mCurHpDamge = Value(params, "curhpdamge");
}

PerformNodePtr ZuZhouBuffImpact::OnHitTarget(LifeTarget*) {
  SetCurIntParam(intParam());
  return nullptr;
}

PerformNodePtr ZuZhouBuffImpact::OnEnterRound() {
  Actor* owner = actor();
  PerformNodePtr result;
  // With intParam 2 the round starts see 2, 1 and 0, so the third one bursts.
  if (owner && curIntParam() == 0) {
    const std::int32_t def = owner->tallyBook.GetDef(atkType());
    // With hpDamage 100, mAtkDamge 50, mAtkRate 100, def 20, mAtkFixDamge 10 and mCurHpDamge 5
    // this is 100 + 50 - 20 + 10 + 5 = 145.
    std::int64_t hp = std::int64_t{hpDamage()} +
                      Quotient(std::int64_t{hpDamage()} * mAtkDamge, mAtkRate, "rate") - def +
                      mAtkFixDamge + mCurHpDamge;
    const std::int32_t burst = hp < 1 ? 1 : Wrap(hp);
    HookNodes nodes = HookNodes::Always();
    // The owner's ledger is charged first.
    nodes.Add(DealDamage(*owner, burst));
    if (mBaoZhaDamge > 0) {
      const int x = owner->tallyBook.curXpos();
      const int y = owner->tallyBook.curYpos();
      auto blast = NodePool::GetNode<EffectNode>();
      blast->SetEffect(x, y, kEffect, kSound);
      nodes.Add(std::move(blast));
      // A burst of 145 with mBaoZhaDamge 50 and def 20 spreads 72 - 20 = 52; def is the owner's
      // defence, not that of the neighbour hit.
      std::int64_t spread = std::int64_t{burst} * mBaoZhaDamge / 100 - def;
      const std::int32_t splash = spread < 1 ? 1 : Wrap(spread);
      ISceneObjMap* map = ISceneObjMap::Current();
      for (int i = x - 1; map && i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j)
          if (auto* near = dynamic_cast<Actor*>(map->GetRealSceneObj(3, i, j));
              near && !near->tallyBook.isDeath())
            nodes.Add(DealDamage(*near, splash));
    }
    nodes.Add(ImpactHooks::RemoveBuff(*owner, nullptr, buffID(), 1));
    result = nodes.Take();
  }
  // Runs on a burst too and leaves -1, so the next round start does not burst again.
  SetCurIntParam(curIntParam() - 1);
  return result;
}

void ZuZhouBuffImpact::OnRemoveBuff() {
  mAtkDamge = 0;
  mAtkRate = 0;
  mAtkFixDamge = 0;
  mBaoZhaDamge = 0;
  mCurHpDamge = 0;
}

void ZuZhouBuffImpact::OnSaveBuff(NFMsg::Buff& record) const {
  record.set_atkdamge(mAtkDamge);
  record.set_atkrate(mAtkRate);
  record.set_atkfixdamge(mAtkFixDamge);
  record.set_baozhadamge(mBaoZhaDamge);
  record.set_curhpdamge(mCurHpDamge);
}

void ZuZhouBuffImpact::OnLoadBuff(const NFMsg::Buff& record) {
  mAtkDamge = record.atkdamge();
  mAtkRate = record.atkrate();
  mAtkFixDamge = record.atkfixdamge();
  mBaoZhaDamge = record.baozhadamge();
  mCurHpDamge = record.curhpdamge();
}

}  // namespace varnos
