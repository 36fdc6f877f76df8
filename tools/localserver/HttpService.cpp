/*
 * Runs an HTTP server whose workers receive connections with the request already read. Start joins
 * three parts: the gate gathers whole requests, its callback queues each one as a job, and a
 * worker feeds the bytes to httplib's own request processing through a stream on the same
 * descriptor. The routes set on the server then answer over that socket, which is closed after one
 * request. Stop takes the parts down in the order the requests travel, so that what was handed
 * over is still answered.
 */
#include "tools/localserver/HttpService.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "tools/localserver/HttpGate.h"
#include "tools/localserver/HttpWorkers.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

// A connection whose whole request the gate has read: the request is read from those bytes,
// the answer written to the socket.
class RequestStream : public httplib::Stream {
 public:
  RequestStream(int fd, std::string request) : fd_(fd), request_(std::move(request)) {}

  // Bytes left in the buffer count as readable without asking the socket, so parsing a request the
  // gate found whole does not wait for the client.
  bool is_readable() const override {
    return read_ < request_.size() || Wait(POLLIN, HttpService::kReadSeconds);
  }
  bool is_writable() const override { return Wait(POLLOUT, HttpService::kWriteSeconds); }
  // The buffer is emptied first and never mixed with the socket in one call: a 10-byte request
  // read 4 bytes at a time gives 4, 4 and 2.
  ssize_t read(char* ptr, size_t size) override {
    if (read_ < request_.size()) {
      const std::size_t n = std::min(size, request_.size() - read_);
      std::memcpy(ptr, request_.data() + read_, n);
      read_ += n;
      return static_cast<ssize_t>(n);
    }
    if (!Wait(POLLIN, HttpService::kReadSeconds)) return -1;
    return ::recv(fd_, ptr, size, 0);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    return ::send(fd_, ptr, size, MSG_NOSIGNAL);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(::getsockname, ip, port);
  }
  socket_t socket() const override { return fd_; }

 private:
  // A timeout (0) and a failed poll (negative) both mean not ready. A hangup counts as ready, so
  // that the following call meets the end of the connection at once.
  bool Wait(short events, int seconds) const {
    pollfd p{fd_, events, 0};
    return ::poll(&p, 1, seconds * 1000) > 0 && (p.revents & (events | POLLHUP)) != 0;
  }
  void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in a{};
    socklen_t size = sizeof a;
    char text[INET_ADDRSTRLEN] = {};
    if (get(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0 && a.sin_family == AF_INET &&
        ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text)) {
      ip = text;
      port = ntohs(a.sin_port);
    }
  }

  int fd_;
  std::string request_;
  std::size_t read_ = 0;
};

// Serves one whole request with the routes and handlers set on it.
class GatedServer : public httplib::Server {
 public:
  // Owns `fd` from here and closes it once processing returns. The `true` tells httplib that this
  // is the connection's last request, so no keep-alive is offered.
  void Serve(int fd, std::string request) {
    RequestStream stream(fd, std::move(request));
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
};

}  // namespace

HttpService::HttpService(std::string name, std::size_t maxBody)
    : name_(std::move(name)), maxBody_(maxBody), server_(std::make_unique<GatedServer>()) {
  // The gate gets the same limit in Start, so both agree on what is too large.
  server_->set_payload_max_length(maxBody_);
  server_->set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
    RequestLog::Line(name_,
                     req.method + " " + LoggedPath(req.path) + " -> " + std::to_string(res.status));
  });
  server_->set_exception_handler(
      [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        RequestLog::Warning(name_, req.method + " " + LoggedPath(req.path) + " failed");
        res.status = 500;
      });
}

HttpService::~HttpService() { Stop(); }

bool HttpService::Start(int port, std::string* error) {
  HttpGate::Limits limits;
  limits.firstByte = std::chrono::seconds(kFirstByteSeconds);
  limits.wholeRequest = std::chrono::seconds(kRequestSeconds);
  limits.maxBody = maxBody_;
  limits.maxWaiting = kMaxWaiting;
  limits.backlog = kBacklog;
  // The workers must exist before the gate starts, since its callback may queue a request at once.
  workers_ = std::make_unique<HttpWorkers>(kMaxWorkers);
  gate_ = std::make_unique<HttpGate>(name_, limits, [this](int fd, std::string request) {
    workers_->enqueue([this, fd, request = std::move(request)]() mutable {
      static_cast<GatedServer&>(*server_).Serve(fd, std::move(request));
    });
  });
  if (!gate_->Start(port, error)) {
    // Without a gate, Stop has nothing to do and Start can be tried again.
    gate_.reset();
    workers_.reset();
    port_ = 0;
    return false;
  }
  port_ = gate_->port();
  return true;
}

void HttpService::Stop() {
  // The gate's presence marks a running server, which makes a second Stop, or the destructor after
  // one, harmless.
  if (!gate_) return;
  // No new request first; then the ones handed over are served and the workers joined.
  gate_->Stop();
  workers_->shutdown();
  gate_.reset();
  workers_.reset();
}

}  // namespace varnos::localserver
