#include "tools/localserver/HttpService.h"

#include <httplib.h>

#include <chrono>

#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {

HttpService::HttpService(std::string name)
    : name_(std::move(name)), server_(std::make_unique<httplib::Server>()) {
  server_->set_payload_max_length(kMaxBody);
  // One request per connection: an idle kept-alive connection would hold up Stop for seconds.
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(10, 0);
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
  if (port_ <= 0) {
    if (error) *error = name_ + ": cannot listen on 127.0.0.1:" + std::to_string(port);
    port_ = 0;
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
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
