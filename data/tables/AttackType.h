#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The attack style of a model.
ENGINE_ENUM(AttackType, int, Common = 0, Bullet = 1, Thunder = 2, Range = 3, None = 100)

}  // namespace varnos
