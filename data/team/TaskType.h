#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The kind of a task row (TaskData::Type).
ENGINE_ENUM(TaskType, int, normal = 0, branch = 1, daily = 2)

}  // namespace varnos
