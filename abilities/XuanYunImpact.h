#pragma once

#include "abilities/FlagBuffImpact.h"

namespace varnos {

// The buff of the XuanYun kind, stunned: the owner cannot act.
class XuanYunImpact : public FlagBuffImpact {};

}  // namespace varnos
