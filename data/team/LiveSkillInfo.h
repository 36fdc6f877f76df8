#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/TownRows.h"

namespace varnos {

// A life skill over its row.
class LiveSkillInfo {
 public:
  // The record of the row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<LiveSkillInfo> NewLiveSkillInfo(std::int32_t id);
  explicit LiveSkillInfo(std::shared_ptr<const LiveSkillData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  const LiveSkillData& liveSkillData() const { return *row_; }

 private:
  std::shared_ptr<const LiveSkillData> row_;
};

}  // namespace varnos
