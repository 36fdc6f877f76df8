/*
 * Makes outgoing TCP connections within a time limit and moves bytes over them. Connect resolves
 * the host, tries its addresses in turn against one shared deadline, and wraps the first
 * descriptor that connects after setting it back to blocking mode. Read and Write then block in
 * the system calls and clear the connected flag when the stream ends or fails. Close shuts the
 * connection down but leaves the descriptor to the destructor, so its number cannot be reused
 * under a blocked thread.
 */
#include "platform/io/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/ErrnoText.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
// How often waits look at their cancel flag.
constexpr std::chrono::milliseconds kSlice{10};

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Owns the list from getaddrinfo, so every return from Connect frees it; copying is off because
// two owners would free it twice.
struct AddressList {
  addrinfo* head = nullptr;
  AddressList() = default;
  AddressList(const AddressList&) = delete;
  AddressList& operator=(const AddressList&) = delete;
  ~AddressList() {
    if (head) ::freeaddrinfo(head);
  }
};

// A name lookup cannot be bounded in time, so it runs on a helper thread that the caller abandons
// at its deadline; the helper then frees its own result.
struct Lookup {
  // Guards the fields below, which the caller and the helper both use.
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;
  int rc = 0;
  addrinfo* result = nullptr;
};

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel && cancel->load(std::memory_order_acquire);
}

// Tries the host as a numeric address first, which needs no lookup and so no thread, then as a
// name on the helper. On success out owns the list; on failure it stays empty.
bool Resolve(const std::string& host, const std::string& service, Clock::time_point deadline,
             const std::atomic<bool>* cancel, AddressList& out, std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &out.head);
  if (rc == 0) return true;
  // A failed getaddrinfo need not leave the pointer null, and the AddressList destructor would
  // free what is there.
  out.head = nullptr;
  // EAI_NONAME here means that the host is not a numeric address; other errors are final.
  if (rc != EAI_NONAME) {
    SetError(error, ::gai_strerror(rc));
    return false;
  }

  // Shared ownership keeps the state alive for whichever side finishes last.
  auto lookup = std::make_shared<Lookup>();
  try {
    std::thread([lookup, host, service] {
      addrinfo named{};
      named.ai_family = AF_UNSPEC;
      named.ai_socktype = SOCK_STREAM;
      named.ai_flags = AI_NUMERICSERV;
      addrinfo* result = nullptr;
      int found = ::getaddrinfo(host.c_str(), service.c_str(), &named, &result);
      std::lock_guard lock(lookup->mutex);
      if (lookup->abandoned) {
        if (found == 0 && result) ::freeaddrinfo(result);
        return;
      }
      lookup->rc = found;
      lookup->result = found == 0 ? result : nullptr;
      lookup->finished = true;
      lookup->done.notify_all();
    }).detach();
  } catch (const std::system_error& e) {
    SetError(error, e.what());
    return false;
  }

  std::unique_lock lock(lookup->mutex);
  while (!lookup->finished) {
    if (Cancelled(cancel) || Clock::now() >= deadline) {
      // Set under the mutex: the helper either finished before this, and the loop ended, or sees
      // the flag and frees its result.
      lookup->abandoned = true;
      SetError(error, Cancelled(cancel) ? "cancelled" : "name lookup timed out");
      return false;
    }
    lookup->done.wait_for(lock, kSlice);
  }
  if (lookup->rc != 0) {
    SetError(error, ::gai_strerror(lookup->rc));
    return false;
  }
  out.head = lookup->result;
  return true;
}

// Failed lets Connect try the next address; Stop, for a cancel or a spent deadline, ends the whole
// attempt.
enum class Attempt { Connected, Failed, Stop };

// A non-blocking connect waited for in slices up to the deadline.
Attempt ConnectOne(int fd, const addrinfo& address, Clock::time_point deadline,
                   const std::atomic<bool>* cancel, std::string* error) {
  if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return Attempt::Connected;
  // An interrupted connect goes on in the background like one in progress, so both are waited for.
  if (errno != EINPROGRESS && errno != EINTR) {
    SetError(error, ErrnoText(errno));
    return Attempt::Failed;
  }
  for (;;) {
    if (Cancelled(cancel)) {
      SetError(error, "cancelled");
      return Attempt::Stop;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      SetError(error, "connection timed out");
      return Attempt::Stop;
    }
    pollfd p{fd, POLLOUT, 0};
    // left is rounded down, so one millisecond is added to cover the fraction: 3.7 ms left gives 3
    // and a poll of 4.
    int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kSlice).count()) + 1);
    if (ready < 0 && errno != EINTR) {
      SetError(error, ErrnoText(errno));
      return Attempt::Failed;
    }
    if (ready <= 0) continue;
    // Writable means that the connect has ended, well or badly; SO_ERROR tells which.
    int soError = 0;
    socklen_t len = sizeof soError;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0) soError = errno;
    if (soError == 0) return Attempt::Connected;
    SetError(error, ErrnoText(soError));
    return Attempt::Failed;
  }
}

}  // namespace

TcpSocket::TcpSocket(int fd) : fd_(fd) {}

TcpSocket::~TcpSocket() { ::close(fd_); }

std::unique_ptr<TcpSocket> TcpSocket::Connect(std::string_view host, int port,
                                              std::chrono::milliseconds limit,
                                              const std::atomic<bool>* cancel, std::string* error) {
  auto deadline = Clock::now() + limit;
  if (host.empty() || port <= 0 || port > 65535) {
    SetError(error, "bad address");
    return nullptr;
  }
  AddressList addresses;
  if (!Resolve(std::string(host), std::to_string(port), deadline, cancel, addresses, error)) {
    return nullptr;
  }
  // Stands if the loop has no address to try; a failure below replaces it, and success clears it.
  SetError(error, "no address");
  for (const addrinfo* a = addresses.head; a; a = a->ai_next) {
    int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
      SetError(error, ErrnoText(errno));
      continue;
    }
    Attempt result = ConnectOne(fd, *a, deadline, cancel, error);
    if (result != Attempt::Connected) {
      ::close(fd);
      if (result == Attempt::Stop) return nullptr;
      continue;
    }
    // Non-blocking mode was needed only for the timed connect; Read and Write rely on blocking
    // calls.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      SetError(error, ErrnoText(errno));
      ::close(fd);
      return nullptr;
    }
    // Message lines are small and wanted at once.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    SetError(error, "");
    return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
  }
  return nullptr;
}

std::ptrdiff_t TcpSocket::Read(std::span<std::uint8_t> buffer, std::string* error) {
  for (;;) {
    ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (n > 0) return n;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) SetError(error, closed_.load() ? "closed" : ErrnoText(errno));
    connected_.store(false, std::memory_order_release);
    return n < 0 ? -1 : 0;
  }
}

bool TcpSocket::Write(std::span<const std::uint8_t> bytes, std::string* error) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, so the span shrinks until it is empty: 1000 bytes with
    // 600 taken leave 400. MSG_NOSIGNAL turns a broken connection into an error instead of
    // SIGPIPE.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      SetError(error, n < 0 ? ErrnoText(errno) : "nothing written");
      connected_.store(false, std::memory_order_release);
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

void TcpSocket::ShutdownSend() { ::shutdown(fd_, SHUT_WR); }

void TcpSocket::Close() {
  connected_.store(false, std::memory_order_release);
  // The exchange lets one caller do the shutdown, however many threads call Close.
  if (!closed_.exchange(true)) ::shutdown(fd_, SHUT_RDWR);
}

}  // namespace engine
