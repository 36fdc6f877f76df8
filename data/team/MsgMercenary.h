#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// A mercenary contract as the server sends it.
struct MsgMercenary {
  std::int32_t config = 0;
  std::int32_t state = 0;
  std::int32_t duration = 0;
  std::int64_t endTime = 0;
  // "0" for no partners, else "slot,partnerId" pairs joined by ";".
  std::string partners = "0";
};

}  // namespace varnos
