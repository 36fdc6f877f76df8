#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The six uses of the bag window: looking at the bag, collecting pieces and runes to decompose,
// looking at the warehouse, moving between warehouse and bag, collecting warehouse items to
// drop, and the plain bag of the polish window.
ENGINE_ENUM(BagWndTab, int, bag = 0, bagToFenJie = 1, warehouse = 2, warehouseToBag = 3,
            warehouseToDrop = 4, damao = 5)

}  // namespace varnos
