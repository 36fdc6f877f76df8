#pragma once

#include <cstdint>

namespace varnos {

// A mob kind the server asks the map to spawn, and how many.
struct CreateMobData {
  std::int32_t mobid = 0;
  std::int32_t count = 0;

  friend bool operator==(const CreateMobData&, const CreateMobData&) = default;
};

}  // namespace varnos
