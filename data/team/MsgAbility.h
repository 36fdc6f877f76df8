#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// An ability as the server sends it with its partner.
struct MsgAbility {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t level = 0;
};

}  // namespace varnos
