/*
 * Keeps a fixed set of client sockets open against a loopback port and replaces those the server
 * closes. The constructor opens them all before it starts the thread, and from then until the join
 * only Run touches the descriptors, so they need no lock. The stop flag and the counter are atomic
 * because other threads use them.
 */
#include "tests/support/io/HeldConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace engine::testing {

// A raised limit applies to the whole process and stays after the call.
bool AllowDescriptors(rlim_t count) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= count) return true;
  if (limit.rlim_max < count) return false;
  limit.rlim_cur = count;
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

HeldConnections::HeldConnections(int port, int count, std::vector<std::string> starts)
    : port_(port), starts_(std::move(starts)), fds_(static_cast<std::size_t>(count), -1) {
  // One empty start stands in for none, so that the modulo in Open never divides by zero.
  if (starts_.empty()) starts_.emplace_back();
  for (std::size_t i = 0; i < fds_.size(); ++i) fds_[i] = Open(i);
  thread_ = std::thread([this] { Run(); });
}

HeldConnections::~HeldConnections() {
  stop_ = true;
  // Joined before the descriptors are closed, because Run may still be polling or replacing them.
  thread_.join();
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

int HeldConnections::Open(std::size_t i) const {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port_));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  const std::string& start = starts_[i % starts_.size()];
  if (!start.empty()) ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
  return fd;
}

void HeldConnections::Run() {
  std::vector<pollfd> polled;
  while (!stop_) {
    polled.clear();
    for (int fd : fds_) polled.push_back({fd, POLLIN, 0});
    ::poll(polled.data(), polled.size(), 20);
    for (std::size_t i = 0; i < fds_.size(); ++i) {
      // poll skips negative descriptors, so a slot that failed to open is tried again here on each
      // pass, about every 20 ms when nothing else happens.
      if (fds_[i] < 0) {
        fds_[i] = Open(i);
        continue;
      }
      if (polled[i].revents == 0) continue;
      char b[512];
      const ssize_t n = ::recv(fds_[i], b, sizeof b, MSG_DONTWAIT);
      // Received data is thrown away. What gets past this line is an orderly close (0) or a real
      // error.
      if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR))) continue;
      ::close(fds_[i]);
      fds_[i] = Open(i);
      ++reopened_;
    }
  }
}

}  // namespace engine::testing
