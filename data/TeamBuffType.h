/*
 * Passes ENGINE_ENUM one enumerator, durable, with the value 0.
 */
#pragma once

#include "platform/engine/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(TeamBuffType, int, durable = 0)

}  // namespace varnos
