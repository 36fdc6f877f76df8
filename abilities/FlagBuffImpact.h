#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

class TallyBook;

// A status that only sets its flag in the owner's ledger while it lasts: stunned (XuanYun),
// frozen (BingDong), paralysed (MaBi) or silenced (ChenMo). What the flag stops is the round's
// rule. On removal the flag follows the buffs of the kind that remain, so one of two
// overlapping buffs of a kind ending keeps the flag of the other.
class FlagBuffImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  void OnRemoveBuff() override;

  // Sets or clears the ledger's flag of a status kind; other kinds have none.
  static void SetFlag(TallyBook& ledger, BuffStatus status, bool on);
};

}  // namespace varnos
