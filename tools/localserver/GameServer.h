#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tools/localserver/GameSession.h"

namespace engine {
class TcpListener;
class TcpSocket;
}  // namespace engine

namespace varnos::localserver {

// The game server on 127.0.0.1: a session on its own thread per accepted connection.
class GameServer {
 public:
  explicit GameServer(GameSession::Context context);
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  ~GameServer();

  // Port 0: an ephemeral one. False with the reason in `error`.
  bool Start(int port, std::string* error);
  // Closes the listener and every connection and waits for their threads.
  void Stop();
  int port() const { return port_; }

 private:
  struct Connection {
    std::unique_ptr<engine::TcpSocket> socket;
    std::thread thread;
    std::atomic<bool> ended{false};
  };

  void AcceptLoop();
  // Joins the threads of connections that have ended.
  void Reap();

  GameSession::Context context_;
  std::unique_ptr<engine::TcpListener> listener_;
  int port_ = 0;
  std::thread acceptor_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::list<Connection> connections_;
  int accepted_ = 0;
};

}  // namespace varnos::localserver
