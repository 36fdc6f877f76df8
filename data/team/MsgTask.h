#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// An accepted task as the server sends it.
struct MsgTask {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;
};

}  // namespace varnos
