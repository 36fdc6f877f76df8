// Arbitrary bytes as an XML grid map: read, then its walk layer asked and written around its
// edges; and the same bytes as the cells of a grid of a size taken from the first bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/GridMap.h"
#include "platform/base/Log.h"
#include "world/grid/GridMapReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using varnos::Korbane::GridMap;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto map = varnos::Korbane::GridMapReader::ReadXMLText(text, "fuzz")) {
    for (std::int32_t x : {-1, 0, map->width - 1, map->width}) {
      for (std::int32_t y : {-1, 0, map->heigth - 1, map->heigth}) {
        bool walk = map->CanWalk(x, y);
        map->SetWalk(x, y, !walk);
      }
    }
  }
  if (size >= 2) {
    std::span<const std::uint8_t> bytes(data, size);
    varnos::Korbane::CellGrid grid = GridMap::BuildMap(bytes.subspan(2), data[0], data[1]);
    for (std::int32_t key : {0, GridMap::GetPoint(data[0], data[1]), -1}) {
      GridMap::WalkableAt(&grid, key);
      GridMap::VisibleAt(&grid, key);
      GridMap::WalkableAndVisibleAt(&grid, key);
    }
  }
  return 0;
}
