#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/QuestRows.h"

namespace varnos {

// A handbook entry over its row: locked until the server unlocks it.
class HandbookInfo {
 public:
  explicit HandbookInfo(std::shared_ptr<const HandbookData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  const HandbookData& handbookData() const { return *row_; }
  bool isOpen = false;

 private:
  std::shared_ptr<const HandbookData> row_;
};

}  // namespace varnos
