#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/CommerceRows.h"

namespace varnos {

// One item of a mall over its mall-item row, with the number bought so far. The mall-item table
// is not loaded, so nothing makes one yet.
class MallInfo {
 public:
  explicit MallInfo(std::shared_ptr<const MallItemData> row);

  // Nothing (logged) without a row.
  static std::shared_ptr<MallInfo> NewMallInfo(std::int32_t configid);
  static std::shared_ptr<MallInfo> NewMallInfo(std::shared_ptr<const MallItemData> data);

  std::shared_ptr<const MallItemData> mMallItemData;
  std::int32_t price = 0;
  std::int32_t abilityCount = 0;
  std::int32_t hangupCount = 0;
  std::int32_t buffItemCount = 0;
  std::int32_t maxBuyCount = 0;
  std::int32_t buyCount = 0;

  std::int32_t configID() const { return mMallItemData->id; }
  const std::string& name() const { return mMallItemData->name; }
  const std::string& icon() const { return mMallItemData->icon; }
  const std::string& des() const { return mMallItemData->des; }
  std::int32_t preItemID() const { return mMallItemData->preItemID; }
  std::int32_t level() const { return mMallItemData->level; }
  std::int32_t needlevel() const { return mMallItemData->needlevel; }
  std::int32_t needFloor() const { return mMallItemData->needFloor; }
  std::int32_t iapFlag() const { return mMallItemData->iapFlag; }
  // Without a limit (0 or less) always; else while fewer than the limit were bought.
  bool canBuy() const { return maxBuyCount <= 0 || buyCount < maxBuyCount; }
};

}  // namespace varnos
