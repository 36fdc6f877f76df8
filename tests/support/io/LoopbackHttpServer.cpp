/*
 * Runs an httplib server on its own thread and answers every GET and POST from replies the test
 * has set. A handler turns the request into a Request, picks the reply, records the request, waits
 * if the reply says so, and only then fills in the response. Handlers and the test share the
 * scripts, the request list and the stop flag under one mutex. The condition variable wakes both
 * waiting tests and held handlers.
 */
#include "tests/support/io/LoopbackHttpServer.h"

#include <httplib.h>

#include <stdexcept>

#include "tools/form/FormFields.h"

namespace engine::testing {
namespace {

std::vector<std::pair<std::string, std::string>> ParseFields(std::string_view text) {
  return varnos::localserver::FormFields::Parse(text).fields();
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {
  auto begin = [](const httplib::Request& req) {
    Request r;
    r.method = req.method;
    std::string_view target = req.target;
    std::size_t q = target.find('?');
    r.path = req.path;
    // Cut from the raw target, so escapes stay as sent: "/a?x=%20" gives "x=%20".
    if (q != std::string_view::npos) r.query = std::string(target.substr(q + 1));
    r.contentType = req.get_header_value("Content-Type");
    return r;
  };
  auto answer = [this](const Request& r, httplib::Response& res) {
    // The reply is chosen before the request is recorded, so a script changed after
    // WaitForRequests returns cannot alter the answer to a request it counted. Recording comes
    // before Hold, so a request that is never answered still counts.
    Reply reply = Script(r.path);
    Record(r);
    Hold(reply);
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    res.set_content(reply.body, reply.contentType.c_str());
  };
  server_->Get(".*", [begin, answer](const httplib::Request& req, httplib::Response& res) {
    Request r = begin(req);
    r.fields = ParseFields(r.query);
    answer(r, res);
  });
  server_->Post(".*", [begin, answer](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& content) {
    Request r = begin(req);
    if (req.is_multipart_form_data()) {
      r.multipart = true;
      struct Part {
        httplib::MultipartFormData header;
        std::string bytes;
      };
      std::vector<Part> parts;
      content(
          [&](const httplib::MultipartFormData& file) {
            // httplib announces a part's header first and then delivers its bytes, perhaps in
            // several pieces, so data belongs to the last part added.
            parts.push_back({file, {}});
            return true;
          },
          [&](const char* data, std::size_t n) {
            parts.back().bytes.append(data, n);
            return true;
          });
      for (Part& p : parts) {
        // A part without a file name is taken as a text field, any other as a binary field.
        if (p.header.filename.empty()) {
          r.fields.emplace_back(p.header.name, std::move(p.bytes));
        } else {
          r.binaryFields.push_back(
              {p.header.name, p.header.filename, p.header.content_type, std::move(p.bytes)});
        }
      }
    } else {
      content([&](const char* data, std::size_t n) {
        r.body.append(data, n);
        return true;
      });
      if (r.contentType.starts_with("application/x-www-form-urlencoded"))
        r.fields = ParseFields(r.body);
    }
    answer(r, res);
  });

  // One request per connection: an idle kept-alive connection would hold up Stop for seconds.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is ignored until the server runs, so wait for that.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

// The flag is set under the mutex so that no handler in Hold can miss it. Held handlers are woken
// before the join, since the listening thread cannot finish while they wait. A later call returns
// at once.
void LoopbackHttpServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

// Adds the slash itself, so pass "a/b" here, whereas the scripts are keyed by "/a/b".
std::string LoopbackHttpServer::Url(std::string_view path) const {
  std::string url = "http://127.0.0.1:" + std::to_string(port_) + "/";
  url += path;
  return url;
}

void LoopbackHttpServer::SetReply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  standing_[path] = std::move(reply);
}

void LoopbackHttpServer::QueueReply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  queued_[path].push_back(std::move(reply));
}

void LoopbackHttpServer::SetDefaultReply(Reply reply) {
  std::lock_guard lock(mutex_);
  default_ = std::move(reply);
}

// A queued reply is used up, oldest first; then the standing reply for the exact path applies,
// then the default.
LoopbackHttpServer::Reply LoopbackHttpServer::Script(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = queued_.find(path); it != queued_.end() && !it->second.empty()) {
    Reply r = std::move(it->second.front());
    it->second.pop_front();
    return r;
  }
  if (auto it = standing_.find(path); it != standing_.end()) return it->second;
  return default_;
}

void LoopbackHttpServer::Record(Request request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  changed_.notify_all();
}

// Waiting releases the mutex, so other requests go on meanwhile. Stop ends either wait early, and
// the handler then still fills in its reply.
void LoopbackHttpServer::Hold(const Reply& reply) {
  std::unique_lock lock(mutex_);
  if (reply.neverAnswer) {
    changed_.wait(lock, [this] { return stopping_; });
  } else if (reply.delay.count() > 0) {
    changed_.wait_for(lock, reply.delay, [this] { return stopping_; });
  }
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t LoopbackHttpServer::CountRequests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const Request& r : requests_) n += r.path == path;
  return n;
}

// Counts every request since the server was built, including those that came before this call.
bool LoopbackHttpServer::WaitForRequests(std::size_t n, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return requests_.size() >= n; });
}

}  // namespace engine::testing
