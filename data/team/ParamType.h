#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The parameter column combat reads from a recipe's level or upgrade-stage row.
ENGINE_ENUM(ParamType, int, probabilityParam = 0, intParam = 1, rateParam = 2, countParam = 3,
            roundParam = 4, rangeParam = 5, buffID = 6)

}  // namespace varnos
