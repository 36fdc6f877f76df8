#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// A learned recipe as the server sends it.
struct MsgCombin {
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t upgrade = 1;
  std::int32_t makeLevel = 0;
  std::int32_t makeExp = 0;
  std::int32_t useLevel = 0;
  std::int32_t useExp = 0;
};

}  // namespace varnos
