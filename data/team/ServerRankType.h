#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// The server's ranking lists.
ENGINE_ENUM(ServerRankType, int, pingfen = 0, tiaozhan = 1, chengjiu = 2, maoxian = 3, tansuo = 4,
            shouji = 5, lilian = 6, endless_start = 100, endless1 = 101, endless2 = 102,
            endless3 = 103, endless4 = 104, endless5 = 105, endless6 = 106, endless7 = 107,
            endless8 = 108, endless9 = 109, endless10 = 110, endless_end = 111)

}  // namespace varnos
