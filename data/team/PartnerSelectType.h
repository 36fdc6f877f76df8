#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Partner list filters: every partner, melee (attack range below 2) or remote.
ENGINE_ENUM(PartnerSelectType, int, all = 0, melee = 1, remote = 2)

}  // namespace varnos
