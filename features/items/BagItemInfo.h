#pragma once

#include <cstdint>
#include <memory>

#include "data/team/ItemInfo.h"

namespace varnos {

// A line of an item with a pending count change, while the player sorts items between two lists
// of a window before one request: the count when the line was made, the change (positive when
// items were moved onto it) and the item last moved onto it, whose id the request reports.
class BagItemInfo {
 public:
  BagItemInfo(std::shared_ptr<ItemInfo> shown, std::int32_t count)
      : item(std::move(shown)), preCount(count) {}

  std::shared_ptr<ItemInfo> item;
  std::int32_t preCount = 0;
  std::int32_t addCount = 0;
  std::shared_ptr<ItemInfo> addItem;

  std::int32_t count() const { return preCount + addCount; }
};

}  // namespace varnos
