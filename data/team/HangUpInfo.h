#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/TownRows.h"

namespace varnos {

class ItemInfo;

// A hang-up (idle gathering) spot over its row.
class HangUpInfo {
 public:
  explicit HangUpInfo(std::shared_ptr<const HangUpData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  std::int32_t liveSkillID() const { return row_->needLiveSkill; }
  std::int32_t needChallengeID() const { return row_->needChallengeID; }
  std::int32_t cd() const { return row_->cd; }
  const HangUpData& hangUpData() const { return *row_; }
  // The spot's item, made on first use; nullptr (logged once) when the item row is missing.
  std::shared_ptr<ItemInfo> itemInfo() const;

  // The range of the row's group that holds the life skill's value now, or nullptr.
  std::shared_ptr<const HangUpRangeData> GetRangeData() const;
  // The range of group `rangeId` holding `value`: the first of ids group x 1000 + 0..999.
  static std::shared_ptr<const HangUpRangeData> FindRange(std::int32_t rangeId, std::int32_t value);
  // The cool-down under a reduction in units of 1/10000, truncated.
  static std::int32_t EffectiveCd(std::int32_t cd, std::int32_t permillage) {
    return static_cast<std::int32_t>((10000 - permillage) * cd / 10000);
  }

 private:
  std::shared_ptr<const HangUpData> row_;
  mutable std::shared_ptr<ItemInfo> item_;
  mutable bool itemMade_ = false;
};

}  // namespace varnos
