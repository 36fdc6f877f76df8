/*
 * Numbers two tile behaviours as ints, Replace 0 and Knock 1.
 */
#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

ENGINE_ENUM(TileBehaviorType, int, Replace = 0, Knock = 1)

}  // namespace varnos
