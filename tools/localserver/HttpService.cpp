#include "tools/localserver/HttpService.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>
#include <system_error>

#include "tools/localserver/HttpWorkers.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

// The library listens with a backlog of a few connections: a burst of connections beyond it
// waits for the client's SYN to be sent again, a second or more later.
class DeepServer : public httplib::Server {
 public:
  bool Deepen(int backlog) { return ::listen(svr_sock_, backlog) == 0; }
};

}  // namespace

HttpService::HttpService(std::string name)
    : name_(std::move(name)), server_(std::make_unique<DeepServer>()) {
  server_->set_payload_max_length(kMaxBody);
  // One request per connection: an idle kept-alive connection would hold up Stop for seconds.
  server_->set_keep_alive_max_count(1);
  // A connection holds a worker while it waits: it gets a second to send its first byte, and
  // each later read a short time too, so that idle and half-sent connections let go soon.
  server_->set_keep_alive_timeout(kFirstByteSeconds);
  server_->set_read_timeout(kReadSeconds, 0);
  server_->set_write_timeout(10, 0);
  server_->new_task_queue = [] { return new HttpWorkers(kMaxWorkers); };
  server_->set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
    RequestLog::Line(name_, req.method + " " + req.path + " -> " + std::to_string(res.status));
  });
  server_->set_exception_handler(
      [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        RequestLog::Warning(name_, req.method + " " + req.path + " failed");
        res.status = 500;
      });
}

HttpService::~HttpService() { Stop(); }

bool HttpService::Start(int port, std::string* error) {
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ > 0) static_cast<DeepServer&>(*server_).Deepen(kBacklog);
  if (port_ <= 0) {
    if (error) *error = name_ + ": cannot listen on 127.0.0.1:" + std::to_string(port);
    port_ = 0;
    return false;
  }
  try {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  } catch (const std::system_error& e) {
    if (error) *error = name_ + ": cannot start: " + e.what();
    return false;
  }
  // stop() is ignored until the server runs, so wait for that.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void HttpService::Stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

}  // namespace varnos::localserver
