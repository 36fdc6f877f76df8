#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varnos::localserver {

// The command line of the stand-in servers.
struct ServerOptions {
  // 0: ephemeral ports; else the account web server on it, the asset server on the next port
  // and the game server on the one after.
  int portBase = 0;
  std::string readyFile;
  std::string dataDir;    // default $XDG_DATA_HOME/varnoskelmar-localserver
  std::string assetsDir;  // default assets beside the executable
  std::int32_t checkKey;  // the check constant shared with the client
  // PBKDF2 iterations of new password hashes; 0: the hash's default. Benchmarks lower it, so
  // that the stand-in's deliberate hashing cost does not stand in the client's figures.
  unsigned passwordIterations = 0;
  // The drop switch: the game connection that sends the first request of this tag is closed
  // after its answer (empty: none); after any drop the next refuseAfterDrop connections are
  // closed as soon as they are accepted.
  std::string dropOn;
  // The program kills itself when the first request of this tag arrives, before handling it
  // (empty: never): a server that dies before its commit.
  std::string dieOn;
  // The team name of new players; "0" (the wire's empty text): none, the client asks the
  // player for one.
  std::string playerName = "0";
  int refuseAfterDrop = 0;
  // Seconds added to every idle spell the game server measures between the background and the
  // way back (for tests: a hang-up spot yields only after ten minutes of its cool-down).
  std::int64_t idleExtraSeconds = 0;
  // A game session that sends nothing for this long is closed (a setting, not an option).
  std::chrono::milliseconds sessionIdleLimit{std::chrono::seconds(60)};
  // The cloud save's wall clock in seconds since 1970 (a setting for tests; none: the system's).
  std::function<std::int64_t()> cloudClock;

  ServerOptions();

  // Returns 0 when parsed, -1 after printing the help, else an exit code (message on stderr).
  static int Parse(const std::vector<std::string>& args, ServerOptions& out);
  static const char* Usage();
};

}  // namespace varnos::localserver
