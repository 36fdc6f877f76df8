#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace engine::testing {

// An HTTP server on 127.0.0.1 at an ephemeral port, for tests of clients: it records every
// request (method, path, query, the text fields in the order sent, the binary fields) and
// answers from a script per path, with an optional delay or no answer at all.
class LoopbackHttpServer {
 public:
  struct BinaryField {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
  };
  struct Request {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after "?", as sent
    // Fields in the order sent: the query's for GET, the body's for a form post.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<BinaryField> binaryFields;
    bool multipart = false;
    std::string contentType;
    std::string body;  // raw body when not multipart
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};
    bool neverAnswer = false;  // hold the request until the server stops
    std::vector<std::pair<std::string, std::string>> headers = {};  // e.g. {"Location", url}
  };

  LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>/" followed by the path.
  std::string Url(std::string_view path = {}) const;

  // The reply to every request for the path (from "/"), after the queued ones.
  void SetReply(const std::string& path, Reply reply);
  // The reply to the next request for the path only.
  void QueueReply(const std::string& path, Reply reply);
  // Paths without a script get this; 404 "not found" by default.
  void SetDefaultReply(Reply reply);

  std::vector<Request> requests() const;
  std::size_t CountRequests(const std::string& path) const;
  // True once at least n requests arrived within the limit.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds limit) const;

  // Releases held requests and stops; the destructor does it too.
  void Stop();

 private:
  Reply Script(const std::string& path);
  void Record(Request request);
  void Hold(const Reply& reply);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::vector<Request> requests_;
  std::map<std::string, std::deque<Reply>> queued_;
  std::map<std::string, Reply> standing_;
  Reply default_{404, "not found"};
};

}  // namespace engine::testing
