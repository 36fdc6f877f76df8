#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The state of an actor's walk along a path.
ENGINE_ENUM(FindingPathState, int, Start = 0, Arrive = 1, Failure = 2)

}  // namespace varnos
