#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeProtectSet.h"

namespace varnos {

// One ability of an actor: its row, its level and the rank row of that level. The abilities
// layer builds its effects over it.
class AbilityInfo {
 public:
  // The record over the ability row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<AbilityInfo> NewAbilityInfo(std::int64_t id, std::int32_t configId,
                                                     std::int32_t level);

  AbilityInfo(std::int64_t id, std::shared_ptr<const AbilityData> row);

  std::int64_t id() const { return id_; }
  std::int32_t configID() const { return row_->id; }
  AbilityType abilityType() const { return row_->abilityType; }
  const AbilityData& abilityData() const { return *row_; }
  const AbilityRankData* rankData() const { return rank_.get(); }

  std::int32_t level() const { return level_; }
  // A new level reloads the rank row (none below level 1; a missing rank row is logged).
  void SetLevel(std::int32_t value);
  bool isLearned() const { return level_ > 0; }
  // The property set of the rank, nullptr at level 0 or without a property row.
  std::shared_ptr<const AttributeProtectSet> propertySet() const;
  // The rating score of the rank, 0 without one.
  std::int32_t pingFen() const { return rank_ ? rank_->pingFen : 0; }

 private:
  std::int64_t id_ = 0;
  std::shared_ptr<const AbilityData> row_;
  std::shared_ptr<const AbilityRankData> rank_;
  std::int32_t level_ = 0;
};

}  // namespace varnos
