#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The item fields the server updates one at a time ("sItemAttr"); "suo" is the lock.
ENGINE_ENUM(ItemAttribute, int, num = 0, place = 1, suo = 2)

}  // namespace varnos
