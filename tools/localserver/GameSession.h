#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/PlayRequests.h"
#include "tools/localserver/PlayerState.h"

namespace engine {
class TcpSocket;
}

namespace varnos::localserver {

class Database;
class DropSwitch;
class GameContent;

// One client connection of the game server: it reads the client's frames, checks every
// request's check value against its own count of the connection's requests (reset by "cLogin")
// and the shared constant, and answers the login messages; once the user is loaded, the play
// requests go to PlayRequests. Requests it does not know, requests
// with a wrong check value and requests out of turn (a user request before the login) are logged
// and left unanswered. A frame longer than kMaxRequest ends the connection.
class GameSession {
 public:
  struct Context {
    Database* db = nullptr;
    const PlayerState* sample = nullptr;
    std::int32_t checkKey = 0;
    const GameContent* content = nullptr;
    // Drops this connection on purpose when it says so; may be null.
    DropSwitch* drop = nullptr;
    std::int64_t idleExtraSeconds = 0;  // see ServerOptions
  };
  // Client frames carry one request line; none of the game's comes near this.
  static constexpr std::size_t kMaxRequest = 4096;

  GameSession(int index, Context context);

  // Reads frames from the socket until it closes; the answers go back on it. `heard` runs after
  // each whole frame read.
  void Run(engine::TcpSocket& socket, const std::function<void()>& heard = {});

  // The answer to one decoded request line (with its check value); empty when unanswered.
  std::vector<std::string> Receive(std::string_view line);

  std::int64_t accountId() const { return accountId_; }
  std::int64_t userId() const { return userId_; }
  std::int32_t requestCount() const { return count_; }

 private:
  std::vector<std::string> Answer(const std::string& tag, const std::vector<std::string>& fields,
                                  std::string& note);
  void Log(std::string_view line, std::string_view outcome) const;

  int index_;
  Context context_;
  // The tag of the request just handled (its check value held), empty for none.
  std::string received_;
  std::optional<PlayRequests> play_;
  std::optional<CommerceServices> commerce_;
  std::int32_t count_ = 0;
  std::int64_t accountId_ = 0;
  std::string accountName_;
  std::int64_t userId_ = 0;
  bool loaded_ = false;
};

}  // namespace varnos::localserver
