#pragma once

#include "world/kinds/FloorBase.h"

namespace varnos {

// Water on layer 1; the map manager makes it spread into the floorless cells around it.
class Water : public FloorBase {};

}  // namespace varnos
