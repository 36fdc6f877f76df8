#pragma once

#include "abilities/FlagBuffImpact.h"

namespace varnos {

// The buff of the MaBi kind, paralysed: the owner cannot move.
class MaBiImpact : public FlagBuffImpact {};

}  // namespace varnos
