#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnos {

// One of the player's own brave tasks as the server sends it.
struct MsgMyBraveTask {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  bool isWaiting = false;
  std::int64_t time = 0;
  std::int32_t process = 0;
  std::int32_t createTime = 0;
  std::string releaserName;

  // The fields joined by "," (empty ones dropped); the flag is true for "1"; nothing when a
  // field is missing or malformed.
  static std::optional<MsgMyBraveTask> Parse(std::string_view text);
};

}  // namespace varnos
