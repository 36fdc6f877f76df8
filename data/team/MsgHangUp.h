#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/team/IComonIconInfo.h"

namespace varnos {

// A collected hang-up result waiting to be shown: the idle seconds and the award items.
struct MsgHangUp {
  std::int32_t time = 0;
  std::vector<std::shared_ptr<IComonIconInfo>> list;
};

}  // namespace varnos
