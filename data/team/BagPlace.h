#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Where an owned item lies.
ENGINE_ENUM(BagPlace, int, bag = 0, warehouse = 1, temporary = 2)

}  // namespace varnos
