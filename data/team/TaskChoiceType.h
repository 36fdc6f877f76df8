#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The task marker an NPC shows over its head.
ENGINE_ENUM(TaskChoiceType, int, none = 0, cantAccept = 1, canAccept = 2, cantSubmit = 3,
            canSubmit = 4, finished = 5)

}  // namespace varnos
