#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/MsgServer.h"

namespace varnos {

// The successful reply of the register endpoint: "accountId|server" where the server part is
// a MsgServer text, or "0" or missing for none.
struct MsgLogin {
  std::int64_t id = 0;
  std::optional<MsgServer> server;

  // Nothing when the first part is not a decimal integer. A server part that cannot be read is
  // no server.
  static std::optional<MsgLogin> Parse(std::string_view text);
};

}  // namespace varnos
