#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "abilities/Impact.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/PropertyAtkType.h"
#include "data/team/BuffInfo.h"
#include "platform/base/Ref.h"

namespace varnos {

class ParticleCtrl;

// The named parameters a buff is given when it is applied or stacked ("atk", "huDunHp", ...).
using BuffParams = std::map<std::string, std::int32_t>;

// The effect of one buff on its owner; one subclass per buff kind (BuffImpactGet makes them).
// Its rounds, stacks and running integer live in its record, shared with the owner's record.
// A removed buff is not reused.
class BuffImpact : public Impact {
 public:
  // The actor that applied the buff: empty for buffs restored from the save or applied by map
  // objects, and once that actor is gone.
  engine::Ref<Actor> releaseActor;
  std::shared_ptr<BuffInfo> buffInfo;
  // The effect shown on the owner while the buff lasts, or empty.
  engine::Ref<ParticleCtrl> mParticle;

  // Owner and record; one stack; the extra attributes (none for nullptr) copied into the
  // effect's own set.
  void SetBuffInfo(std::shared_ptr<BuffInfo> info, Actor* owner, const AttributeProtectSet* exSet);
  // Shows the row's effect on the owner (once), then OnStartBuff. The parameters may be none.
  void StartBuff(const BuffParams* params);
  // Hands the shown effect back, then OnRemoveBuff.
  void RemoveBuff();

  // Setting a different value raises OnRoundChange or OnOverlayCountChange; the same value
  // raises nothing.
  std::int32_t curRound() const { return buffInfo->curRound; }
  void SetCurRound(std::int32_t value);
  std::int32_t overlayCount() const { return buffInfo->curOverlay; }
  void SetOverlayCount(std::int32_t value);
  std::int32_t curIntParam() const { return buffInfo->curIntParam; }
  void SetCurIntParam(std::int32_t value) { buffInfo->curIntParam = value; }

  // The row, passed through.
  std::int32_t maxRound() const { return row().roundCount; }
  std::int32_t maxOverlayCount() const { return row().maxOverlay; }
  std::int32_t intParam() const { return row().intParam; }
  std::int32_t rateParam() const { return row().rateParam; }
  std::int32_t buffParm() const { return row().buffParam; }
  std::int32_t hpDamage() const { return row().hpDamage; }
  std::int32_t hpDamagePercent() const { return row().hpDamagePercent; }
  PropertyAtkType atkType() const { return row().atktype; }
  std::int32_t buffID() const { return row().id; }
  BuffStatus buffStatus() const { return row().buffStatus; }

  // The effect's own set plus the stacked set of the record.
  std::int32_t GetProperty(PropertyType type) const override;

  // The row's description with every placeholder filled by GetDataString.
  std::string des() const;
  // "curRound": the rounds left; "hpDamage", "maxOverlay": the row's values; any other name a
  // property: its stacked value by the name row's perRate, empty for 0; the name itself when
  // no name row knows it.
  std::string GetDataString(const std::string& name) const;

  // The buff hooks, in slot order after those of every effect.
  virtual void OnStartBuff(const BuffParams* params);
  virtual void OnOverlayBuff(const BuffParams* params);
  virtual void OnRemoveBuff() {}
  virtual void OnRoundChange() {}
  virtual void OnOverlayCountChange() {}
  // A kind's own numbers into the owner's save record of the buff, and back from a restored
  // one (whose fields of a kind may be absent: an older save).
  virtual void OnSaveBuff(NFMsg::Buff& /*record*/) const {}
  virtual void OnLoadBuff(const NFMsg::Buff& /*record*/) {}

 protected:
  const BuffData& row() const { return buffInfo->buffData(); }
  // A 64-bit result back to 32 bits, wrapping like the rest of the combat arithmetic.
  static std::int32_t Wrap(std::int64_t v);
  // Damage dealt by the buff: through the owner's damage planning, without an attacker, in the
  // buff's element, text size 14, not critical; nullptr without an owner.
  PerformNodePtr DealDamage(LifeTarget& target, std::int32_t value) const;
  // The value of a named parameter, or nullptr when there are no parameters or no such key.
  static const std::int32_t* Param(const BuffParams* params, const std::string& key);
  // dividend / divisor truncated to 32 bits; a divisor of 0 (a row or parameter outside the
  // data model, or a curse restored from the save) is logged and gives 0.
  std::int32_t Quotient(std::int64_t dividend, std::int32_t divisor, const char* what) const;
  // max(1, stacks * (base + curIntParam * base / intParam - Def)), base being hpDamage plus
  // hpDamagePercent of the owner's maximum hit points and Def the owner's defence of the
  // buff's element: the damage of the poison and bomb kinds.
  std::int32_t AttackScaledDamage() const;
};

}  // namespace varnos
