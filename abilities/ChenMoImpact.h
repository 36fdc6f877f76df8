#pragma once

#include "abilities/FlagBuffImpact.h"

namespace varnos {

// The buff of the ChenMo kind, silenced: the owner cannot attack, use items or abilities.
class ChenMoImpact : public FlagBuffImpact {};

}  // namespace varnos
