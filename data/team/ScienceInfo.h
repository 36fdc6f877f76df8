#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/TownRows.h"

namespace varnos {

// A technology of the science tree and whether it is bought.
class ScienceInfo {
 public:
  explicit ScienceInfo(std::shared_ptr<const ScienceData> row) : row_(std::move(row)) {}

  bool hasBuy = false;

  std::int32_t configID() const { return row_->id; }
  std::int32_t frontScience() const { return row_->frontScience; }
  std::int32_t needChangeID() const { return row_->needChangeID; }
  const ScienceData& scienceData() const { return *row_; }

 private:
  std::shared_ptr<const ScienceData> row_;
};

}  // namespace varnos
