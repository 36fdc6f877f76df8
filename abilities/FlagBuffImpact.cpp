/*
 * Keeps the owner's ledger flags in step with its status buffs. A starting buff raises the flag of
 * its kind, and a removed one works the flag out anew from the owner's buff list; both go through
 * SetFlag.
 */
#include "abilities/FlagBuffImpact.h"

#include "actors/Actor.h"

namespace varnos {

void FlagBuffImpact::SetFlag(TallyBook& ledger, BuffStatus status, bool on) {
  switch (status) {
    case BuffStatus::XuanYun:
      ledger.set_isImmobility(on);
      break;
    case BuffStatus::BingDong:
      ledger.set_isBingDong(on);
      break;
    case BuffStatus::MaBi:
      ledger.set_isMabi(on);
      break;
    case BuffStatus::ChenMo:
      ledger.set_isChenmo(on);
      break;
    default:
      break;
  }
}

void FlagBuffImpact::OnStartBuff(const BuffParams*) {
  if (Actor* owner = actor()) SetFlag(owner->tallyBook, buffStatus(), true);
}

void FlagBuffImpact::OnRemoveBuff() {
  Actor* owner = actor();
  if (!owner) return;
  // This buff is still in the list while it is removed: only the others count.
  bool another = false;
  // With two MaBi buffs, removing the first finds the second and the flag stays on; removing the
  // second finds none and clears it.
  for (const auto& buff : owner->buffImpacts)
    if (buff.get() != this && buff->buffStatus() == buffStatus()) another = true;
  SetFlag(owner->tallyBook, buffStatus(), another);
}

}  // namespace varnos
