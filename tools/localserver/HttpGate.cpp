/*
 * Holds HTTP connections until each has sent a whole request, then hands the descriptor and its
 * bytes to serve_. One thread runs Loop, which polls a wake-up eventfd, the listening socket and
 * the waiting connections; Take receives bytes and has Read judge them, while Deadline and
 * MakeRoom decide which connections are too slow or too many. waiting_ is kept in order of
 * arrival, and buffered_ must equal the sum of the bytes held in it. Both belong to the gate's
 * thread until Stop has joined it, so they need no lock.
 */
#include "tools/localserver/HttpGate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {
namespace {

using namespace std::chrono_literals;

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed since tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A short answer of the gate's own, on a connection it then closes.
void Answer(int fd, std::string_view status) {
  const std::string text =
      "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  // A single attempt whose result does not matter, as the connection closes next. MSG_NOSIGNAL
  // keeps a peer that has gone from raising SIGPIPE.
  [[maybe_unused]] const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// After a failed accept for want of descriptors or memory, none is tried for this long.
constexpr auto kAcceptPause = 100ms;
// Connections closed unserved are counted in one log line at most this often.
constexpr auto kReportEvery = 1s;

}  // namespace

// Keeps no state between calls: it is given all the bytes received so far and judges them from the
// start. With "Content-Length: 5", three body bytes give More and five give Whole.
HttpGate::Reading HttpGate::Read(std::string_view bytes, const Limits& limits) {
  const std::size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos)
    return {bytes.size() > limits.maxHead ? Progress::HeadTooLarge : Progress::More};
  // The limit includes the four bytes of the blank line, and also holds for a head that arrives
  // complete in one go.
  if (end + 4 > limits.maxHead) return {Progress::HeadTooLarge};
  const std::string_view head = bytes.substr(0, end);
  const std::string_view body = bytes.substr(end + 4);
  std::optional<std::size_t> length;
  bool badLength = false, chunked = false, expect = false;
  // The header lines after the request line.
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos;) {
    at += 2;
    const std::size_t next = head.find("\r\n", at);
    const std::string_view line =
        head.substr(at, next == std::string_view::npos ? next : next - at);
    at = next;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameText(name, "Content-Length")) {
      std::size_t n = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // The same length given twice is accepted; 10 followed by 12 is bad, as is a value that is
      // not wholly a number or does not fit.
      if (ec != std::errc() || p != value.data() + value.size() || (length && *length != n))
        badLength = true;
      length = n;
    } else if (SameText(name, "Transfer-Encoding")) {
      chunked = !SameText(value, "identity");
    } else if (SameText(name, "Expect")) {
      expect = SameText(value, "100-continue");
    }
  }
  // Tested before the length, so a Content-Length sent alongside plays no part. The final "0" must
  // start the body or follow a line end, which keeps a chunk size such as "10" from passing for
  // it.
  if (chunked) {
    // The last chunk; chunk extensions and trailers are not looked for.
    if (body.starts_with("0\r\n\r\n") || body.find("\r\n0\r\n\r\n") != std::string_view::npos)
      return {Progress::Whole};
    if (body.size() > limits.maxBody) return {Progress::BodyTooLarge};
    return {Progress::More, expect};
  }
  // A request without a body, or one whose length the server's parser refuses itself.
  if (!length || badLength) return {Progress::Whole};
  // Judged by the announced length, so an oversized request is refused before its body has
  // arrived.
  if (*length > limits.maxBody) return {Progress::BodyTooLarge};
  if (body.size() >= *length) return {Progress::Whole};
  return {Progress::More, expect};
}

HttpGate::HttpGate(std::string name, Limits limits, Serve serve)
    : name_(std::move(name)), limits_(limits), serve_(std::move(serve)) {}

HttpGate::~HttpGate() { Stop(); }

bool HttpGate::Start(int port, std::string* error) {
  // Closes whatever has been opened so far and resets both descriptors. The errno text is built as
  // the argument, before close can change errno.
  auto fail = [&](const std::string& what) {
    if (error)
      *error = name_ + ": cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + what;
    if (listenFd_ >= 0) ::close(listenFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    listenFd_ = wakeFd_ = -1;
    return false;
  };
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return fail(std::strerror(errno));
  const int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The range is tested before bind because the cast above turns 65536 into 0, which would bind an
  // arbitrary free port.
  if (port < 0 || port > 65535 ||
      ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, limits_.backlog) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return fail(port < 0 || port > 65535 ? "no such port" : std::strerror(errno));
  // Read back from the socket, since port 0 lets the kernel choose.
  port_ = ntohs(address.sin_port);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) return fail(std::strerror(errno));
  stopping_ = false;
  try {
    thread_ = std::thread(&HttpGate::Loop, this);
  } catch (const std::system_error& e) {
    return fail(e.what());
  }
  return true;
}

void HttpGate::Stop() {
  if (!thread_.joinable()) return;
  // Set before the wake-up write, so the loop finds it when poll returns. Without that write, poll
  // could sleep on for up to kReportEvery.
  stopping_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
  for (Waiting& w : waiting_) Close(w);
  waiting_.clear();
  ::close(listenFd_);
  ::close(wakeFd_);
  listenFd_ = wakeFd_ = -1;
}

// Both limits run from the moment of accept, so sending a byte now and then does not extend them;
// the first byte merely swaps one limit for the other.
HttpGate::Clock::time_point HttpGate::Deadline(const Waiting& w) const {
  return w.accepted + (w.bytes.empty() ? limits_.firstByte : limits_.wholeRequest);
}

// Marks the entry as gone but leaves it in waiting_, so callers can close while they walk the
// list. MakeRoom erases it later.
void HttpGate::Close(Waiting& w) {
  if (w.fd < 0) return;
  ::close(w.fd);
  w.fd = -1;
  buffered_ -= w.bytes.size();
  w.bytes.clear();
}

// Evicts the oldest first. Gone entries are erased beforehand so they do not count: with five
// entries, one of them gone, and room for three, one live connection is closed.
void HttpGate::MakeRoom(std::size_t connections) {
  const auto gone = [](const Waiting& w) { return w.fd < 0; };
  std::erase_if(waiting_, gone);
  while (waiting_.size() > connections) {
    Close(waiting_.front());
    waiting_.pop_front();
    ++closedUnserved_;
  }
  // Too many bytes: the oldest of those that hold some go.
  for (auto it = waiting_.begin(); buffered_ > limits_.maxWaitingBytes && it != waiting_.end();
       ++it) {
    if (it->bytes.empty()) continue;
    Close(*it);
    ++closedUnserved_;
  }
  std::erase_if(waiting_, gone);
}

void HttpGate::Loop() {
  std::vector<pollfd> polled;
  Clock::time_point reported = Clock::now();
  while (!stopping_) {
    Clock::time_point now = Clock::now();
    const bool accepting = now >= acceptAgain_;
    polled.clear();
    // The slots are fixed: 0 is the wake-up, 1 the listener, and waiting_[i] sits at i + 2.
    polled.push_back({wakeFd_, POLLIN, 0});
    // poll() leaves out negative descriptors.
    polled.push_back({accepting ? listenFd_ : -1, POLLIN, 0});
    // An upper bound on the sleep, so that a pending report is written even when nothing arrives.
    Clock::time_point wake = now + kReportEvery;
    if (!accepting) wake = std::min(wake, acceptAgain_);
    for (const Waiting& w : waiting_) {
      polled.push_back({w.fd, POLLIN, 0});
      wake = std::min(wake, Deadline(w));
    }
    // Rounded up, because a remainder of 0.4 ms cut to 0 would make the loop spin until the
    // deadline. A deadline already past gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    if (::poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) <
            0 &&
        errno != EINTR) {
      RequestLog::Warning(name_, std::string("the accept loop stops: ") + std::strerror(errno));
      break;
    }
    if (stopping_) break;
    // Must come before MakeRoom and AcceptAll, which change waiting_ and would break the match
    // between its indexes and the poll slots.
    for (std::size_t i = 0; i < waiting_.size(); ++i)
      if (polled[i + 2].revents != 0) Take(waiting_[i]);
    now = Clock::now();
    for (Waiting& w : waiting_) {
      if (w.fd >= 0 && now >= Deadline(w)) {
        Close(w);
        ++closedUnserved_;
      }
    }
    // Needed on every pass to erase served and closed entries; left in, their past deadlines would
    // keep poll from sleeping.
    MakeRoom(limits_.maxWaiting);
    if (polled[1].revents != 0) AcceptAll(now);
    if (closedUnserved_ > 0 && now - reported >= kReportEvery) {
      RequestLog::Line(name_, std::to_string(closedUnserved_) +
                                  " connections closed before they sent a whole request");
      closedUnserved_ = 0;
      reported = now;
    }
  }
}

void HttpGate::AcceptAll(Clock::time_point now) {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      // The oldest waiting connection makes room: a real request comes whole at once.
      MakeRoom(limits_.maxWaiting - 1);
      waiting_.push_back({fd, now, {}, false});
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    // Out of descriptors: giving up the oldest waiting connection frees one for the retry. Each
    // round shortens the list, so this ends.
    if ((errno == EMFILE || errno == ENFILE) && !waiting_.empty()) {
      MakeRoom(waiting_.size() - 1);
      continue;
    }
    RequestLog::Warning(name_, std::string("cannot accept a connection: ") + std::strerror(errno));
    // The listener stays readable after such a failure, so without a pause poll would return at
    // once again and again.
    acceptAgain_ = now + kAcceptPause;
    return;
  }
}

void HttpGate::Take(Waiting& w) {
  // Caps what one connection can make the gate hold, with one byte beyond the two limits together.
  const std::size_t most = limits_.maxHead + limits_.maxBody + 1;
  char buffer[8192];
  bool ended = false;
  while (w.bytes.size() < most) {
    const ssize_t n = ::recv(w.fd, buffer, std::min(sizeof buffer, most - w.bytes.size()), 0);
    if (n > 0) {
      w.bytes.append(buffer, static_cast<std::size_t>(n));
      buffered_ += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // The end of the stream or an error: only a whole request is still served.
    ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  // Judged before ended is looked at, so a client that sends a whole request and then shuts down
  // its side is still served.
  const Reading reading = Read(w.bytes, limits_);
  switch (reading.progress) {
    case Progress::Whole:
      // Subtracted while the size is still known, before the move. From here serve_ has the
      // descriptor, and the -1 keeps Close from closing it.
      buffered_ -= w.bytes.size();
      serve_(w.fd, std::move(w.bytes));
      w.fd = -1;
      w.bytes.clear();
      return;
    case Progress::HeadTooLarge:
    case Progress::BodyTooLarge: {
      const bool head = reading.progress == Progress::HeadTooLarge;
      RequestLog::Line(name_, std::string("a request ") +
                                  (head ? "whose head is over " + std::to_string(limits_.maxHead)
                                        : "whose body is over " + std::to_string(limits_.maxBody)) +
                                  " bytes -> " + (head ? "431" : "413"));
      Answer(w.fd, head ? "431 Request Header Fields Too Large" : "413 Payload Too Large");
      Close(w);
      return;
    }
    case Progress::More:
      break;
  }
  if (ended) {
    Close(w);
    ++closedUnserved_;
    return;
  }
  // Such a client may hold its body back until it is told to go on. The flag keeps the reply from
  // being repeated after each partial read.
  if (reading.expectsContinue && !w.toldToContinue) {
    const std::string_view go = "HTTP/1.1 100 Continue\r\n\r\n";
    [[maybe_unused]] const ssize_t sent = ::send(w.fd, go.data(), go.size(), MSG_NOSIGNAL);
    w.toldToContinue = true;
  }
}

}  // namespace varnos::localserver
