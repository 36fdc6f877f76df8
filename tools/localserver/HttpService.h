#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace varnos::localserver {

// An HTTP server on 127.0.0.1 running on its own thread; subclasses add their routes.
class HttpService {
 public:
  // Largest request body read; longer ones are refused by the HTTP layer.
  static constexpr std::size_t kMaxBody = 64 * 1024;
  // What a connection may keep a worker waiting for: its first byte, and each read after it.
  static constexpr int kFirstByteSeconds = 1;
  static constexpr int kReadSeconds = 2;
  // Workers at most; connections beyond wait their turn.
  static constexpr std::size_t kMaxWorkers = 256;
  // Connections the kernel holds for the server until it accepts them.
  static constexpr int kBacklog = 128;

  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;
  virtual ~HttpService();

  // Binds (port 0: an ephemeral one) and starts serving; false with the reason in `error`.
  bool Start(int port, std::string* error);
  void Stop();
  int port() const { return port_; }

 protected:
  explicit HttpService(std::string name);
  httplib::Server& server() { return *server_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace varnos::localserver
