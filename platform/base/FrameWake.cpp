/*
 * Keeps one eventfd for the process, whose counter holds the pending raises. Taking reads the
 * counter and so resets it to zero, which merges several raises into one wake.
 */
#include "platform/base/FrameWake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace engine {
namespace {

int Descriptor() {
  // Non-blocking, so Take() returns false at once when nothing was raised.
  static const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd;
}

}  // namespace

void FrameWake::Raise() {
  const int fd = Descriptor();
  if (fd < 0) return;
  const std::uint64_t one = 1;
  // A counter at its limit is raised already.
  [[maybe_unused]] ssize_t n = ::write(fd, &one, sizeof one);
}

bool FrameWake::Take() {
  const int fd = Descriptor();
  std::uint64_t count = 0;
  return fd >= 0 && ::read(fd, &count, sizeof count) == sizeof count && count > 0;
}

int FrameWake::fd() { return Descriptor(); }

}  // namespace engine
