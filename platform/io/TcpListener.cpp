/*
 * Opens an IPv4 listening socket and hands out accepted connections as TcpSocket objects. Listen
 * does the set-up and reports failures through its error text; Accept then waits in short polls,
 * so that a flag set by Close from another thread is noticed between two of them. The descriptor
 * stays open until the destructor, which must therefore not run while an Accept is in progress.
 */
#include "platform/io/TcpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/ErrnoText.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
// How often a waiting Accept looks at the closed flag.
constexpr std::chrono::milliseconds kSlice{10};

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::unique_ptr<TcpListener> TcpListener::Listen(std::string_view address, int port, int backlog,
                                                 std::string* error) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  // The cast can wrap, for example 65536 to 0, but the range check below returns before the
  // address is used.
  in.sin_port = htons(static_cast<std::uint16_t>(port));
  if (port < 0 || port > 65535 ||
      ::inet_pton(AF_INET, std::string(address).c_str(), &in.sin_addr) != 1) {
    SetError(error, "bad address");
    return nullptr;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    SetError(error, ErrnoText(errno));
    return nullptr;
  }
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  socklen_t len = sizeof in;
  // getsockname overwrites in with the bound address, so for port 0 the constructor gets the port
  // the system picked.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 || ::listen(fd, backlog) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&in), &len) != 0) {
    SetError(error, ErrnoText(errno));
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<TcpListener>(new TcpListener(fd, ntohs(in.sin_port)));
}

TcpListener::~TcpListener() { ::close(fd_); }

std::unique_ptr<TcpSocket> TcpListener::Accept(std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  while (!closed_.load(std::memory_order_acquire)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A limit of 0 still gets a poll if less than a millisecond has passed, since the difference
    // rounds to 0.
    if (left.count() < 0) return nullptr;
    pollfd p{fd_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kSlice).count()));
    if (ready <= 0) continue;
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
  }
  return nullptr;
}

void TcpListener::Close() { closed_.store(true, std::memory_order_release); }

}  // namespace engine
