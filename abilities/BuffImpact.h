#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "abilities/Impact.h"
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

 protected:
  const BuffData& row() const { return buffInfo->buffData(); }
  // The value of a named parameter, or nullopt when there are no parameters or no such key.
  static const std::int32_t* Param(const BuffParams* params, const std::string& key);
};

}  // namespace varnos
