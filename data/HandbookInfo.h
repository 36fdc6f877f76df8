#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/QuestRows.h"
#include "data/team/ModelInfo.h"

namespace varnos {

// A handbook entry over its row: locked until the server unlocks it.
class HandbookInfo {
 public:
  explicit HandbookInfo(std::shared_ptr<const HandbookData> row) : row_(std::move(row)) {}

  std::int32_t configID() const { return row_->id; }
  const HandbookData& handbookData() const { return *row_; }
  bool isOpen = false;

  // The entry's model, made on first use and kept.
  const ModelInfo& modelInfo() const;
  std::string des1() const;
  std::string des2() const;
  std::string des3() const;
  std::int32_t atkValue() const { return row_->atkValue; }
  std::int32_t defValue() const { return row_->defValue; }
  std::int32_t hpValue() const { return row_->hpValue; }

 private:
  std::shared_ptr<const HandbookData> row_;
  mutable std::optional<ModelInfo> mModelInfo;
};

}  // namespace varnos
