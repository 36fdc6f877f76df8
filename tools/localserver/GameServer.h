#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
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

// The game server on 127.0.0.1: a session on its own thread per accepted connection. A
// connection whose thread cannot be made is refused (logged), and a session that sends no
// whole frame for the idle limit is closed.
class GameServer {
 public:
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;
  struct Settings {
    // Far above the client's heartbeat period (10 s).
    std::chrono::milliseconds idleLimit{std::chrono::seconds(60)};
    // Makes each session's thread (tests make it fail); empty: std::thread.
    ThreadStarter startThread;
  };

  // Connections the kernel holds for the server until it accepts them.
  static constexpr int kBacklog = 1024;

  explicit GameServer(GameSession::Context context);
  GameServer(GameSession::Context context, Settings settings);
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  ~GameServer();

  // Port 0: an ephemeral one. False with the reason in `error`.
  bool Start(int port, std::string* error);
  // Closes the listener and every connection and waits for their threads.
  void Stop();
  int port() const { return port_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection {
    std::unique_ptr<engine::TcpSocket> socket;
    std::thread thread;
    int index = 0;
    std::atomic<bool> ended{false};
    // When the last whole frame arrived (or the connection was made).
    std::atomic<Clock::rep> heard{0};
    bool closedIdle = false;
  };

  void AcceptLoop();
  // Starts the connection's session; false (connection closed, logged) when it cannot.
  bool Serve(Connection& c);
  // Closes every connection (the drop switch asked for it).
  void DropAll();
  // Joins the threads of connections that have ended and closes the idle ones.
  void Reap();

  GameSession::Context context_;
  Settings settings_;
  std::unique_ptr<engine::TcpListener> listener_;
  int port_ = 0;
  std::thread acceptor_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::list<Connection> connections_;
  int accepted_ = 0;
};

}  // namespace varnos::localserver
