#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace varnos::localserver {

// The accept loop of an HTTP server. One thread keeps every accepted connection, reading it
// without blocking, until its whole request has arrived, and only then hands the connection and
// the bytes read to `serve`, which owns the descriptor from then on. An idle or half-sent
// connection costs a descriptor and its bytes, never a worker: it is closed unanswered at its
// deadline, or as the oldest when too many wait or they hold too many bytes. A request too
// large is answered here.
class HttpGate {
 public:
  struct Limits {
    std::chrono::milliseconds firstByte{1000};     // from the accept to the first byte
    std::chrono::milliseconds wholeRequest{3000};  // from the accept to the whole request
    std::size_t maxHead = 16 * 1024;
    std::size_t maxBody = 64 * 1024;
    std::size_t maxWaiting = 4096;
    // The bytes all waiting connections may hold together.
    std::size_t maxWaitingBytes = 32 << 20;
    int backlog = 1024;
  };
  using Serve = std::function<void(int fd, std::string request)>;

  // What the bytes of a request so far are.
  enum class Progress { More, Whole, HeadTooLarge, BodyTooLarge };
  struct Reading {
    Progress progress = Progress::More;
    // The head is whole, asks to be told to go on, and its body has yet to come.
    bool expectsContinue = false;
  };
  static Reading Read(std::string_view bytes, const Limits& limits);

  HttpGate(std::string name, Limits limits, Serve serve);
  HttpGate(const HttpGate&) = delete;
  HttpGate& operator=(const HttpGate&) = delete;
  ~HttpGate();

  // Listens on 127.0.0.1 (port 0: an ephemeral one) and starts the loop; false with the reason
  // in `error`.
  bool Start(int port, std::string* error);
  // Ends the loop and closes the connections still waiting; those handed over are not touched.
  void Stop();
  int port() const { return port_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Waiting {
    int fd = -1;  // -1 once handed over or closed
    Clock::time_point accepted;
    std::string bytes;
    bool toldToContinue = false;
  };

  void Loop();
  void AcceptAll(Clock::time_point now);
  // Reads what arrived; hands the request over, answers or closes it when it is done with.
  void Take(Waiting& w);
  void Close(Waiting& w);
  // Closes the oldest waiting connections while there are too many or they hold too much.
  void MakeRoom(std::size_t connections);
  Clock::time_point Deadline(const Waiting& w) const;

  std::string name_;
  Limits limits_;
  Serve serve_;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  // Loop thread only.
  std::deque<Waiting> waiting_;
  Clock::time_point acceptAgain_{};
  std::size_t buffered_ = 0;  // the bytes of every waiting connection
  std::size_t closedUnserved_ = 0;
};

}  // namespace varnos::localserver
