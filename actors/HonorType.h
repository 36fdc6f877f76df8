#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Which side of the player's honour an NPC row judges.
ENGINE_ENUM(HonorType, int, bad = 0, good = 1)

}  // namespace varnos
