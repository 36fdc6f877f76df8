#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/TcpSocket.h"

namespace engine {

// A listening TCP socket, for loopback servers.
class TcpListener {
 public:
  // Port 0 picks an ephemeral port. A backlog of 0 holds a single unaccepted connection; further
  // connection attempts then wait unanswered.
  static std::unique_ptr<TcpListener> Listen(std::string_view address = "127.0.0.1", int port = 0,
                                             int backlog = 16, std::string* error = nullptr);

  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;
  ~TcpListener();

  int port() const { return port_; }
  // Waits up to `limit` for a connection; nothing on time-out or once closed.
  std::unique_ptr<TcpSocket> Accept(std::chrono::milliseconds limit);
  // Any thread: a waiting Accept returns nothing within a few milliseconds.
  void Close();

 private:
  TcpListener(int fd, int port) : fd_(fd), port_(port) {}

  int fd_;
  int port_;
  std::atomic<bool> closed_{false};
};

}  // namespace engine
