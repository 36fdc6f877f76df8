#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  std::int32_t needMoney() const { return row_->needMoney; }
  const std::string& icon() const { return row_->icon; }
  const ScienceData& scienceData() const { return *row_; }

  // The row's texts with their placeholders filled by GetStringByName.
  std::string name() const;
  std::string des() const;
  // "rome" the step's Roman numeral, "addKorbaneShopCount" the added purchases,
  // "addHangUpTime" the added idle minutes; any other name vanishes.
  std::string GetStringByName(std::string_view name) const;

 private:
  std::string Filled(std::int32_t lid) const;

  std::shared_ptr<const ScienceData> row_;
};

}  // namespace varnos
