// varnoskelmar-localserver: the account web server, the asset server and the game server on
// 127.0.0.1, for running and testing the client without the real servers. Stops cleanly on
// SIGINT or SIGTERM; SIGUSR1 drops every game connection (reconnection tests).
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <pthread.h>

#include "platform/base/Log.h"
#include "tools/localserver/LocalServer.h"

int main(int argc, char** argv) {
  using varnos::localserver::LocalServer;
  using varnos::localserver::ServerOptions;
  ServerOptions options;
  if (int rc = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options))
    return rc < 0 ? 0 : rc;

  // The signals are taken by sigwait below, never by a server thread.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  LocalServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    engine::Log::Error("varnoskelmar-localserver: " + error);
    return 1;
  }
  int signal = 0;
  while (sigwait(&stop, &signal) == 0 && signal == SIGUSR1) {
    engine::Log::Info("varnoskelmar-localserver: dropping the game connections on SIGUSR1");
    server.DropGameConnections();
  }
  engine::Log::Info("varnoskelmar-localserver: stopping on signal " + std::to_string(signal));
  server.Stop();
  return 0;
}
