#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/MsgAccount.h"
#include "core/MsgServer.h"

namespace varnos {

// The server-list reply: "accounts|servers", each list "0" for none or its entries joined by
// ";". A reply without both parts gives two empty lists (logged); an entry that cannot be read
// fails the whole reply.
struct MsgServerList {
  std::vector<MsgAccount> accounts;
  std::vector<MsgServer> servers;

  // Nothing when an entry cannot be read.
  static std::optional<MsgServerList> Parse(std::string_view text);
};

}  // namespace varnos
