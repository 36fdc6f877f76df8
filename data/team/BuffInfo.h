#pragma once

#include <memory>
#include <string>

#include "data/tables/AbilityRows.h"

namespace varnos {

// A buff as the head-top icons show it: its row's icon and whether the row hides it.
class BuffInfo {
 public:
  explicit BuffInfo(std::shared_ptr<const BuffData> row) : row_(std::move(row)) {}

  const BuffData& buffData() const { return *row_; }
  const std::string& icon() const { return row_->icon; }
  bool ignoreShow() const { return row_->ignoreShow > 0; }

 private:
  std::shared_ptr<const BuffData> row_;
};

}  // namespace varnos
