#pragma once

#include <cstdint>
#include <vector>

namespace varnos {

// Which tiles of one limited resource appear on a map build: candidates and the chosen ones.
class TileResourceObjs {
 public:
  std::int32_t resourceID = 0;
  // How many tiles of the resource may appear, the used ones counted.
  std::int32_t limitCount = 0;
  std::vector<std::int32_t> tileList;
  std::vector<std::int32_t> createList;

  TileResourceObjs(std::int32_t resource, std::int32_t limit)
      : resourceID(resource), limitCount(limit) {}

  // Moves uniformly drawn candidates to createList until it holds limitCount keys or no
  // candidate is left.
  void CreateResource();
};

}  // namespace varnos
