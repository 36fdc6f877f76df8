#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"

namespace varnos {

// Success and Failure mean finished; every other value means still running.
ENGINE_ENUM(ActionResult, std::int32_t, Inactive = 0, Success = 1, Running = 2, Failure = 3,
            None = 4)

inline bool IsFinished(ActionResult r) {
  return r == ActionResult::Success || r == ActionResult::Failure;
}

}  // namespace varnos
