#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "world/grid/Map.h"

namespace varnos::Korbane {

// Reads a grid map from its XML file: a "Map" element whose child elements are named after the
// fields of Map (lists as one element per item, named FurnitureObj, int and FurnitureEvent; the
// walk layer as Base64 text). Missing fields keep their defaults and unknown ones are skipped.
// Every failure is logged and gives nothing.
class GridMapReader {
 public:
  // Files larger than this are refused before they are read.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{8} << 20;
  // The largest width or height a file may announce (the reach of a tile key's coordinates);
  // width x height is also held to GridMap::kMaxCells.
  static constexpr std::int32_t kMaxSide = 8192;

  // Nothing, and no log line, when the file does not exist.
  static std::optional<Map> ReadXML(const std::filesystem::path& path);
  // The same over a document in memory; the name stands for it in log lines.
  static std::optional<Map> ReadXMLText(std::string_view text, std::string_view name);
};

}  // namespace varnos::Korbane
