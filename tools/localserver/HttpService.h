#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace varnos::localserver {

class HttpGate;
class HttpWorkers;

// An HTTP server on 127.0.0.1; subclasses add their routes. Its accept loop keeps each
// connection until the whole request has arrived (HttpGate), so that only whole requests reach
// a worker: idle and half-sent connections delay no other request.
class HttpService {
 public:
  // Largest request body read by default; longer ones are answered 413.
  static constexpr std::size_t kMaxBody = 64 * 1024;
  // What a connection is given before it is closed unanswered: a second for its first byte,
  // three in all for its whole request.
  static constexpr int kFirstByteSeconds = 1;
  static constexpr int kRequestSeconds = 3;
  // What a worker waits for each read past the request (none is needed) and each write.
  static constexpr int kReadSeconds = 2;
  static constexpr int kWriteSeconds = 10;
  // Workers at most; whole requests beyond wait their turn.
  static constexpr std::size_t kMaxWorkers = 256;
  // Connections kept until their request is whole; past it the oldest is closed.
  static constexpr std::size_t kMaxWaiting = 4096;
  // Connections the kernel holds for the server until it accepts them.
  static constexpr int kBacklog = 1024;

  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;
  virtual ~HttpService();

  // Binds (port 0: an ephemeral one) and starts serving; false with the reason in `error`.
  bool Start(int port, std::string* error);
  void Stop();
  int port() const { return port_; }

 protected:
  // `maxBody`: the largest request body this server reads.
  explicit HttpService(std::string name, std::size_t maxBody = kMaxBody);
  httplib::Server& server() { return *server_; }
  // The request path as the log shows it (a path may hold what the log must not).
  virtual std::string LoggedPath(const std::string& path) const { return path; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::size_t maxBody_;
  std::unique_ptr<httplib::Server> server_;
  std::unique_ptr<HttpWorkers> workers_;
  std::unique_ptr<HttpGate> gate_;
  int port_ = 0;
};

}  // namespace varnos::localserver
