#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnos {

// A game server as the account web server lists it: "id,name,address,port,state" (empty parts
// dropped). A server whose state is kRefused takes no players.
struct MsgServer {
  static constexpr std::int32_t kRefused = 3;

  std::int32_t serverID = 0;
  std::string name;
  std::string ip;
  std::int32_t port = 0;
  std::int32_t state = 0;

  // Nothing for a text without five parts or with a part that is not a number where one is due.
  static std::optional<MsgServer> Parse(std::string_view text);
  std::string ToText() const;

  bool operator==(const MsgServer&) const = default;
};

}  // namespace varnos
