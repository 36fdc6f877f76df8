#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/AttributeEvent.h"
#include "core/base/OrderedMap.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyType.h"
#include "data/team/AbilityInfo.h"
#include "data/team/PropertyName.h"
#include "platform/base/Delegate.h"

namespace varnos {

// The record of an actor's numbers: its named attributes (level, hit points, ...), its base and
// additional property sets and its abilities. Reactions to attribute changes start once the
// record is initialised (InitActorInfo); every change after that is passed on to
// actionAttributeChange (record, name, old, new).
class ActorInfo {
 public:
  ActorInfo();
  ActorInfo(const ActorInfo&) = delete;
  ActorInfo& operator=(const ActorInfo&) = delete;
  virtual ~ActorInfo() = default;

  std::int64_t id = 0;
  engine::Action<ActorInfo*, PropertyName, std::int32_t, std::int32_t> actionAttributeChange;

  std::int32_t GetAttribute(PropertyName name) const { return mAttributeEvent.GetAttribute(name); }
  void SetAttribute(PropertyName name, std::int32_t value) {
    mAttributeEvent.SetAttribute(name, value);
  }

  virtual std::int32_t level() const { return GetAttribute(PropertyName::level); }
  void SetLevel(std::int32_t value) { SetAttribute(PropertyName::level, value); }
  std::int32_t hp() const { return GetAttribute(PropertyName::hp); }
  void SetHp(std::int32_t value) { SetAttribute(PropertyName::hp, value); }
  std::int32_t maxHp() const { return GetProperty(PropertyType::MaxHp); }

  // Basic part, plus the basic part times the rate counterpart (both parts) / 10000, plus the
  // additional part; 32-bit with truncating division.
  std::int32_t GetProperty(PropertyType type) const;
  const AttributeProtectSet& baseProperty() const { return mBaseProperty; }
  const AttributeProtectSet& exProperty() const { return mExProperty; }

  // Entering puts hp aside (tmphp) and fills it; leaving gives it back, or fills it when
  // nothing was put aside.
  void EnterChallengeHp(bool entering);
  // Weighted properties per 10000 (each term truncated) plus the rating of every learned ability.
  virtual std::int32_t GetCombatValue() const;
  void UpdatePropertyChange() { OnPropertyChange(); }

  const OrderedMap<std::int32_t, std::shared_ptr<AbilityInfo>>& abilitys() const {
    return mDicAbility;
  }

 protected:
  // Runs OnInit and OnPropertyChange, then turns the attribute reactions on.
  void InitActorInfo();
  virtual void OnInit() {}
  virtual void OnPropertyChange() {}
  virtual void OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value);

  AttributeEvent<PropertyName> mAttributeEvent;
  AttributeProtectSet mBaseProperty;
  AttributeProtectSet mExProperty;
  OrderedMap<std::int32_t, std::shared_ptr<AbilityInfo>> mDicAbility;

 private:
  void OnStoreChange(PropertyName name, std::int32_t old, std::int32_t value);

  bool initialised_ = false;
};

}  // namespace varnos
