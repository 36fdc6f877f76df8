#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/TownRows.h"

namespace varnos {

// A hang-up (idle gathering) spot over its row.
class HangUpInfo {
 public:
  explicit HangUpInfo(std::shared_ptr<const HangUpData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  std::int32_t liveSkillID() const { return row_->needLiveSkill; }
  std::int32_t needChallengeID() const { return row_->needChallengeID; }
  const HangUpData& hangUpData() const { return *row_; }

 private:
  std::shared_ptr<const HangUpData> row_;
};

}  // namespace varnos
