#pragma once

#include "abilities/FlagBuffImpact.h"

namespace varnos {

// The buff of the BingDong kind, frozen: the owner cannot act; damage may break it.
class BingDongImpact : public FlagBuffImpact {};

}  // namespace varnos
