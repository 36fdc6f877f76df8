#include "abilities/YinJiBuffImpact.h"

#include "abilities/ImpactHooks.h"
#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"

namespace varnos {

void YinJiBuffImpact::OnStartBuff(const BuffParams*) { SetCurIntParam(intParam()); }

PerformNodePtr YinJiBuffImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  Actor* owner = actor();
  if (!owner || damage.atkType != atkType()) return nullptr;
  SetCurIntParam(curIntParam() - 1);
  if (curIntParam() != 0) return nullptr;
  std::int64_t base = hpDamage() + std::int64_t{owner->tallyBook.curHp()} * hpDamagePercent() / 100;
  if (Actor* releaser = releaseActor.get())
    base += Quotient(base * releaser->tallyBook.GetAtk(atkType()), rateParam(), "rateParam");
  std::int64_t burst = base - owner->tallyBook.GetDef(atkType());
  HookNodes nodes = HookNodes::Always();
  nodes.Add(DealDamage(*owner, burst < 1 ? 1 : Wrap(burst)));
  nodes.Add(ImpactHooks::AddBuff(*owner, nullptr, buffParm(), 1, nullptr, nullptr));
  nodes.Add(ImpactHooks::RemoveBuff(*owner, nullptr, buffID(), 1));
  return nodes.Take();
}

}  // namespace varnos
