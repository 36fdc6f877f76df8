#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/ItemRows.h"
#include "data/team/IComonIconInfo.h"

namespace varnos {

// An item over its row of the item table, as the cells show it: the row, an id and a count.
class ItemInfo : public IComonIconInfo {
 public:
  explicit ItemInfo(std::shared_ptr<const BagItemData> row) : row_(std::move(row)) {}

  // The item of a row id with count 0, or nullptr (logged) without a row.
  static std::shared_ptr<ItemInfo> NewItemInfo(std::int32_t configID);
  // The same with a count.
  static std::shared_ptr<ItemInfo> NewItemInfo(std::int32_t configID, std::int32_t count);

  std::int64_t id = 0;
  std::int32_t mCount = 0;

  std::int32_t configId() const { return row_->id; }
  const BagItemData& bagItemData() const { return *row_; }

  ComonIconInfoType commonType() const override { return ComonIconInfoType::item; }
  std::string icon() const override { return row_->icon; }
  std::string name() const override;
  std::int32_t quality() const override { return row_->quality; }
  std::int32_t count() const override { return mCount; }
  std::string qualityIcon() const override { return "item" + std::to_string(quality()); }

 private:
  std::shared_ptr<const BagItemData> row_;
};

}  // namespace varnos
