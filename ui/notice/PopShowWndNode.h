#pragma once

#include <cstdint>

#include "ui/notice/PopShowType.h"

namespace varnos {

// One unlock pop-up waiting for its turn.
struct PopShowWndNode {
  PopShowType psType = PopShowType::handBook;
  std::int32_t param = 0;  // id of the handbook entry, achievement or title
};

}  // namespace varnos
