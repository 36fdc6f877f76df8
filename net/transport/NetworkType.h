#pragma once

#include <cstdint>

namespace varnos {

// Connection events of the game connection. The transport raises the first three.
enum class NetworkType : std::int32_t {
  ConnectSucceed = 0,
  ConnectFail = 1,
  DisConnect = 2,
  Initiative = 3,
  Kick = 4,
};

}  // namespace varnos
