#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/AttributeEvent.h"
#include "core/base/OrderedMap.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"
#include "data/team/AbilityInfo.h"
#include "data/team/BuffInfo.h"
#include "data/team/ModelInfo.h"
#include "data/team/PropertyName.h"
#include "data/team/PropertyPart.h"
#include "platform/base/Color.h"
#include "platform/base/Delegate.h"

namespace varnos {

// The record of an actor's numbers over its model row: its named attributes (level, hit points,
// ...), its base and additional property sets, its abilities and the records of the buffs it
// carries. Reactions to attribute changes start once the record is initialised
// (InitActorInfo); every change after that is passed on to actionAttributeChange (record, name,
// old, new). Main thread only.
class ActorInfo : public ModelInfo {
 public:
  ActorInfo();
  ActorInfo(const ActorInfo&) = delete;
  ActorInfo& operator=(const ActorInfo&) = delete;
  ~ActorInfo() override = default;

  std::int64_t id = 0;
  engine::Action<ActorInfo*, PropertyName, std::int32_t, std::int32_t> actionAttributeChange;
  engine::Action<AbilityInfo*, bool> actionAbilityInfoUpdate;

  std::int32_t GetAttribute(PropertyName name) const { return mAttributeEvent.GetAttribute(name); }
  void SetAttribute(PropertyName name, std::int32_t value) {
    mAttributeEvent.SetAttribute(name, value);
  }
  // The server's write of any named attribute.
  void SetPartnerAttribute(PropertyName name, std::int32_t value) { SetAttribute(name, value); }

  virtual std::int32_t configID() const { return 0; }
  // The table of the record's row ("MobData"), for the lines that name it.
  virtual const char* rowTable() const { return "ActorData"; }
  virtual PropertyAtkType atkType() const { return PropertyAtkType::Physical; }
  virtual std::int32_t level() const { return GetAttribute(PropertyName::level); }
  virtual void SetLevel(std::int32_t value) { SetAttribute(PropertyName::level, value); }
  // Stored as given, without a cap at the maximum.
  std::int32_t hp() const { return GetAttribute(PropertyName::hp); }
  void SetHp(std::int32_t value) { SetAttribute(PropertyName::hp, value); }
  std::int32_t tmpHp() const { return GetAttribute(PropertyName::tmphp); }
  std::int32_t maxHp() const { return GetProperty(PropertyType::MaxHp); }

  // "partner" and the decimal quality (a sprite name); the quality's colour, white outside the
  // colour table.
  std::string qualityIcon() const { return "partner" + std::to_string(quality()); }
  engine::Color qualityColor() const;

  // The base set's value when the part has bit 1, plus the extra set's when it has bit 2.
  std::int32_t GetPartProperty(PropertyType type, PropertyPart part) const;
  // Outside combat: the basic part, plus the basic part times the rate counterpart (both parts)
  // / 10000, plus the additional part; 32-bit with truncating division.
  std::int32_t GetProperty(PropertyType type) const;
  const AttributeProtectSet& baseProperty() const { return mBaseProperty; }
  const AttributeProtectSet& exProperty() const { return mExProperty; }
  void UpdatePropertyChange() { OnPropertyChange(); }

  // Entering a challenge puts the hit points aside (tmphp) and fills them; leaving gives them
  // back and clears what was put aside. Leaving without having entered changes nothing, and
  // entering again keeps the first value put aside.
  void EnterChallengeHp(bool entering);
  // Weighted properties per 10000 (each term truncated) plus the rating of every learned ability.
  virtual std::int32_t GetCombatValue() const;

  // --- abilities
  // ----------------------------------------------------------------------------------
  std::shared_ptr<AbilityInfo> GetAbilityInfo(std::int32_t configId) const;
  // Stored under its row id (replacing one of the same id), then reported; nullptr does nothing.
  void AddAbilityInfo(std::shared_ptr<AbilityInfo> info);
  // Removed and reported; nullptr when the record has no such ability.
  std::shared_ptr<AbilityInfo> RemoveAbilityInfo(std::int32_t configId);
  void RemoveAllAbilityInfo();
  // The abilities above level 0, in the order they were stored.
  std::vector<std::shared_ptr<AbilityInfo>> GetAbilityInfoList() const;
  // The abilities an actor fights with.
  virtual std::vector<std::shared_ptr<AbilityInfo>> GetCombatAbilityInfoList() const {
    return GetAbilityInfoList();
  }
  const OrderedMap<std::int32_t, std::shared_ptr<AbilityInfo>>& abilitys() const {
    return mDicAbility;
  }

  // --- buff records
  // -------------------------------------------------------------------------------
  const std::vector<std::shared_ptr<BuffInfo>>& buffList() const { return mListBuffInfo; }
  // Appended unless the list already holds it.
  void AddBuffInfo(std::shared_ptr<BuffInfo> info);
  void RemoveBuffInfo(const BuffInfo* info);

 protected:
  // Binds the model row, runs OnInit and OnPropertyChange, then turns the attribute reactions
  // on.
  void InitActorInfo(std::int32_t modelID);
  bool initialised() const { return initialised_; }
  virtual void OnInit() {}
  virtual void OnPropertyChange() {}
  virtual void OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value);

  AttributeEvent<PropertyName> mAttributeEvent;
  AttributeProtectSet mBaseProperty;
  AttributeProtectSet mExProperty;
  OrderedMap<std::int32_t, std::shared_ptr<AbilityInfo>> mDicAbility;
  std::vector<std::shared_ptr<BuffInfo>> mListBuffInfo;

 private:
  void OnStoreChange(PropertyName name, std::int32_t old, std::int32_t value);

  bool initialised_ = false;
  // Hit points are put aside for a challenge until it is left.
  bool mChallengeHp = false;
};

}  // namespace varnos
