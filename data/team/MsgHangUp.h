#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnos {

// A collected hang-up result waiting to be shown: the elapsed time and the award cells.
struct MsgHangUp {
  std::int32_t time = 0;
  std::vector<std::string> list;
};

}  // namespace varnos
