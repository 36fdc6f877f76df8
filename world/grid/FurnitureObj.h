/*
 * Holds one placed piece as plain values, whose defaults stand for any field its XML element
 * leaves out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/grid/FurnitureEvent.h"
#include "world/grid/FurnitureType.h"

namespace varnos::Korbane {

// A piece of furniture placed on a grid map.
struct FurnitureObj {
  std::int32_t id = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t mapID = 0;
  std::string objName;
  bool interactive = false;
  FurnitureType furnitureType = FurnitureType::Door;
  std::vector<std::int32_t> dontwalk;
  std::vector<FurnitureEvent> furnitureEvents;

  // Compares the lists in order, so the same dontwalk numbers in another order make two pieces
  // unequal.
  friend bool operator==(const FurnitureObj&, const FurnitureObj&) = default;
};

}  // namespace varnos::Korbane
