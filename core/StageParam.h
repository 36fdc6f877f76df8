#pragma once

#include <optional>
#include <string>

namespace varnos {

// The arguments of a map-stage change: the entry cell, the map left (none on the first entry)
// and whether play starts with it after a login or a reconnection.
struct StageParam {
  int x = 0;
  int y = 0;
  std::optional<std::string> lastMapName;
  bool isGameSatrt = false;
};

}  // namespace varnos
