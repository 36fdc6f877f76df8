/*
 * Reads the command line into a ServerOptions. Parse walks the arguments as name and value pairs,
 * checks each value by its option's own rule and stops at the first bad one with the usage text on
 * stderr. Options that are not given keep the defaults of the struct.
 */
#include "tools/localserver/ServerOptions.h"

#include <charconv>
#include <cstdio>

#include "net/transport/NetworkManager.h"
#include "tools/localserver/PlayerState.h"

namespace varnos::localserver {
namespace {

// Succeeds only when the whole text is one decimal number: "80" parses, while "80x" stops early
// and fails. A leading blank or "+" is refused, as is a number too large for T, and a "-" when T
// is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

// checkKey has no default in the struct, so it must be set here; it starts as the constant the
// client itself uses.
ServerOptions::ServerOptions() : checkKey(NetworkManager::kDefaultCheckKey) {}

const char* ServerOptions::Usage() {
  return "usage: varnoskelmar-localserver [--port-base N] [--ready-file FILE] [--data-dir DIR]\n"
         "                                [--assets DIR] [--check-key N]\n"
         "                                [--password-iterations N]\n"
         "                                [--drop-on TAG] [--refuse-after-drop N]\n"
         "                                [--die-on TAG]\n"
         "                                [--player-name NAME] [--idle-extra SECONDS]\n"
         "  --port-base N    account web server on N, asset server on N+1, game server on N+2\n"
         "                   (default: free ports, see --ready-file)\n"
         "  --ready-file F   once listening, write web_port=, asset_port= and game_port= lines\n"
         "  --data-dir DIR   folder of the accounts and players database\n"
         "                   (default $XDG_DATA_HOME/varnoskelmar-localserver)\n"
         "  --assets DIR     packed assets folder to serve (default: assets beside the program)\n"
         "  --check-key N    check constant shared with the client (default: the client's)\n"
         "  --password-iterations N\n"
         "                   PBKDF2 iterations of new password hashes (default: the hash's\n"
         "                   own count); lowered only to measure the client\n"
         "  --drop-on TAG    close the game connection that sends the first request TAG\n"
         "                   (for example cAttackHurt), once it is handled; SIGUSR1 drops\n"
         "                   every game connection at any time\n"
         "  --die-on TAG     end the program at once, as a kill would, when a game request\n"
         "                   TAG arrives, before it is handled or committed\n"
         "  --refuse-after-drop N\n"
         "                   after a drop, close the next N game connections at once\n"
         "  --player-name NAME\n"
         "                   the team name of new players (default 0: none, so that the\n"
         "                   client asks for one before the first town)\n"
         "  --idle-extra SECONDS\n"
         "                   add SECONDS to every idle spell between the background and the\n"
         "                   way back (tests: a hang-up's yield without the wait)\n";
}

int ServerOptions::Parse(const std::vector<std::string>& args, ServerOptions& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help is tested before the check for a value because it takes none.
    if (arg == "-h" || arg == "--help") {
      std::fputs(Usage(), stdout);
      return -1;
    }
    // The options below all take a value, so a name in last place ends here, whether it is known
    // or not.
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "varnoskelmar-localserver: %s needs a value\n%s", arg.c_str(), Usage());
      return 2;
    }
    // This also steps over the value. Whatever follows a name is taken as its value, even if it
    // starts with "--".
    const std::string& value = args[++i];
    int port = 0;
    bool ok = true;
    if (arg == "--port-base") {
      // The bound leaves room for the two servers on the next ports: 65533 puts the game server on
      // 65535, the last valid port.
      ok = ParseNumber(value, port) && port >= 1 && port <= 65533;
      out.portBase = port;
    } else if (arg == "--ready-file") {
      out.readyFile = value;
    } else if (arg == "--data-dir") {
      out.dataDir = value;
    } else if (arg == "--assets") {
      out.assetsDir = value;
    } else if (arg == "--check-key") {
      ok = ParseNumber(value, out.checkKey);
    } else if (arg == "--drop-on") {
      out.dropOn = value;
      // A request tag is a "c" with at least one character after it, so "c" alone is refused.
      ok = value.size() > 1 && value[0] == 'c';
    } else if (arg == "--die-on") {
      out.dieOn = value;
      ok = value.size() > 1 && value[0] == 'c';
    } else if (arg == "--player-name") {
      out.playerName = value;
      ok = PlayerState::IsFieldText(value);
    } else if (arg == "--refuse-after-drop") {
      ok = ParseNumber(value, out.refuseAfterDrop) && out.refuseAfterDrop >= 0;
    } else if (arg == "--idle-extra") {
      ok = ParseNumber(value, out.idleExtraSeconds) && out.idleExtraSeconds >= 0 &&
           out.idleExtraSeconds <= 86400;
    } else if (arg == "--password-iterations") {
      // Zero is refused here because a passwordIterations of 0 stands for the hash's default
      // count.
      ok = ParseNumber(value, out.passwordIterations) && out.passwordIterations > 0;
    } else {
      ok = false;
    }
    // The test for an empty value covers the options that accept free text, such as --data-dir. By
    // now out may already hold the refused value, so a caller must not use it after a result of 2.
    if (!ok || value.empty()) {
      std::fprintf(stderr, "varnoskelmar-localserver: bad option %s %s\n%s", arg.c_str(),
                   value.c_str(), Usage());
      return 2;
    }
  }
  return 0;
}

}  // namespace varnos::localserver
