#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/ItemRows.h"
#include "data/team/CombinType.h"
#include "data/team/MsgCombin.h"

namespace varnos {

// A crafting recipe's state: its row, level and upgrade stage, and the making and using levels
// and experience.
class CombinInfo {
 public:
  // The record over the recipe row at that level and stage, or nullptr (logged) when the row is
  // missing.
  static std::shared_ptr<CombinInfo> NewCombinInfo(std::int32_t id, std::int32_t level,
                                                   std::int32_t upgrade);
  // The same from a learned recipe, with its making and using numbers.
  static std::shared_ptr<CombinInfo> NewCombinInfo(const MsgCombin& msg);

  CombinInfo(std::shared_ptr<const CombinData> row, std::int32_t startLevel,
             std::int32_t startUpgrade)
      : row_(std::move(row)), level(startLevel), upgrade(startUpgrade) {}

  std::int32_t configID() const { return row_->id; }
  CombinType combinType() const { return static_cast<CombinType>(row_->combinType); }
  const CombinData& combinData() const { return *row_; }

 private:
  std::shared_ptr<const CombinData> row_;

 public:
  std::int32_t level = 1;
  std::int32_t upgrade = 1;
  std::int32_t makeLevel = 0;
  std::int32_t makeExp = 0;
  std::int32_t useLevel = 0;
  std::int32_t useExp = 0;
};

}  // namespace varnos
