#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnos {

// The player's account on one game server, as the server list reply gives it: "serverID,name".
struct MsgAccount {
  std::int32_t serverID = 0;
  std::string accountName;

  // Nothing for a text without two parts or with a server id that is not a number.
  static std::optional<MsgAccount> Parse(std::string_view text);

  bool operator==(const MsgAccount&) const = default;
};

}  // namespace varnos
