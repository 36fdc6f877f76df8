#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The parts of a combat property that a query reads (bit 1 the base set, bit 2 the extra set).
ENGINE_ENUM(PropertyPart, int, basics = 1, additional = 2, all = 3)

}  // namespace varnos
