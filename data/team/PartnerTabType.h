#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The tab the partner detail window shows; the window's tab buttons are named after them.
ENGINE_ENUM(PartnerTabType, int, equip = 0, ability = 1, attribute = 2)

}  // namespace varnos
