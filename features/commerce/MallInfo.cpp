/*
 * Builds a mall item from its table row, found by id or passed in, and copies the row's price and
 * counts into fields of its own.
 */
#include "features/commerce/MallInfo.h"

#include "data/team/ConfigRow.h"
#include "platform/base/Log.h"

namespace varnos {

// The row must not be null; the factories check it first. The fields read mMallItemData because
// row has already been moved from.
MallInfo::MallInfo(std::shared_ptr<const MallItemData> row)
    : mMallItemData(std::move(row)),
      price(mMallItemData->price),
      abilityCount(mMallItemData->abilityCount),
      hangupCount(mMallItemData->hangupCount),
      buffItemCount(mMallItemData->buffItemCount),
      maxBuyCount(mMallItemData->buyCount) {}

std::shared_ptr<MallInfo> MallInfo::NewMallInfo(std::int32_t configid) {
  auto row = ConfigRow<MallItemData>(configid);
  if (!row) {
    engine::Log::Error("can not find the MallItemData id = " + std::to_string(configid));
    return nullptr;
  }
  return NewMallInfo(std::move(row));
}

std::shared_ptr<MallInfo> MallInfo::NewMallInfo(std::shared_ptr<const MallItemData> data) {
  return data ? std::make_shared<MallInfo>(std::move(data)) : nullptr;
}

}  // namespace varnos
