#pragma once

#include <cstdint>
#include <memory>

#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"

namespace varnos {

// One offer of the new-item pop-ups: the item, the partner who would wear it (may be none) and
// the count.
struct ShowItemNode {
  std::shared_ptr<ItemInfo> item;
  std::shared_ptr<PartnerInfo> partner;
  std::int32_t count = 1;
};

}  // namespace varnos
