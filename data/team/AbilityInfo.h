#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/PropertyType.h"
#include "data/team/MsgAbility.h"

namespace varnos {

class ActorInfo;
class PropertyNameData;

// One ability of a character record: its row, its level, the rank row of that level and the
// attributes that rank grants. The abilities layer builds its combat effects over it; they read
// the current rank at every use, so a level change takes effect without remaking them.
class AbilityInfo {
 public:
  // The record over the ability row at the level, or nullptr (logged) when the row is missing.
  static std::shared_ptr<AbilityInfo> NewAbilityInfo(std::int32_t configId, std::int32_t level,
                                                     ActorInfo* owner);
  // The same for a server record, keeping its id.
  static std::shared_ptr<AbilityInfo> NewAbilityInfo(const MsgAbility& msg,
                                                     ActorInfo* owner = nullptr);
  static std::shared_ptr<AbilityInfo> NewAbilityInfo(std::int64_t id, std::int32_t configId,
                                                     std::int32_t level,
                                                     ActorInfo* owner = nullptr);

  AbilityInfo(std::int64_t id, std::shared_ptr<const AbilityData> row);

  // The server's id (0 for abilities built from configuration); the owning partner's id is
  // this id divided by 100.
  std::int64_t id() const { return id_; }
  std::int32_t configID() const { return row_->id; }
  std::int32_t configId() const { return row_->id; }
  AbilityType abilityType() const { return row_->abilityType; }
  const AbilityData& abilityData() const { return *row_; }
  // The rank row of the current level; nullptr at level 0 or when the row is missing.
  const AbilityRankData* rankData() const { return rank_.get(); }
  ActorInfo* mActorInfo() const { return owner_; }
  void SetActorInfo(ActorInfo* owner) { owner_ = owner; }

  std::int32_t level() const { return level_; }
  // A new level reloads the rank row (none below level 1; a missing rank row is logged) and the
  // rank's attributes.
  void SetLevel(std::int32_t value);
  bool isLearned() const { return level_ > 0; }
  int maxLearnLevel() const { return row_->maxLearnLevel(); }
  bool isMaxLearnLevel() const { return level_ >= maxLearnLevel(); }
  // The language text of the row's name, and its icon.
  std::string name() const;
  const std::string& icon() const { return row_->icon; }

  // The attributes of the current rank: the values of its property row, empty without one.
  const AttributeProtectSet& abilityPropertys() const { return abilityPropertys_; }
  // The shared property set of the rank's row, nullptr at level 0 or without a property row.
  std::shared_ptr<const AttributeProtectSet> propertySet() const;
  // The rating score of the rank, 0 without one.
  std::int32_t pingFen() const { return rank_ ? rank_->pingFen : 0; }

  // The rank row a level would use; nullptr when its rank id has no row.
  std::shared_ptr<const AbilityRankData> GetCurAbilityRankData(std::int32_t level) const;
  // The description as it reads at the current level, at a given level, or for a rank row.
  std::string abilityPropertyDes() const { return GetAbilityPropertyDes(rank_.get()); }
  std::string GetDes(std::int32_t level) const;
  std::string GetAbilityPropertyDes(const AbilityRankData* rank) const;

  // A property placeholder of a description: the name row whose key is the name and the
  // attribute its text names, compared without regard to case; nullopt without a row or when
  // the text names no attribute.
  struct PropertyPlaceholder {
    std::shared_ptr<const PropertyNameData> row;
    PropertyType type;
  };
  static std::optional<PropertyPlaceholder> FindPropertyPlaceholder(std::string_view name);

 private:
  std::int64_t id_ = 0;
  std::shared_ptr<const AbilityData> row_;
  std::shared_ptr<const AbilityRankData> rank_;
  std::int32_t level_ = 0;
  ActorInfo* owner_ = nullptr;
  AttributeProtectSet abilityPropertys_;
};

}  // namespace varnos
