#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// What the partner selection window offers: FuHuo (revival) only the partners who are down.
ENGINE_ENUM(PartnerChooseType, int, FuHuo = 0)

}  // namespace varnos
