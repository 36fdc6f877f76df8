/*
 * Fills buffers with random bytes from the kernel and builds byte strings and GUIDs on top.
 * Requests go through Fill, which uses getrandom and turns to the device file when the kernel
 * lacks that call. Either the whole buffer is filled or the process aborts, so callers have no
 * error to check.
 */
#include "platform/base/OsRandom.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/base/Log.h"

namespace engine {
namespace {

[[noreturn]] void Fatal(int error) {
  Log::Error(std::string("OsRandom: no secure random source: ") + std::strerror(error));
  std::abort();
}

// For kernels without getrandom().
void FillFromDevice(unsigned char* out, std::size_t size) {
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fatal(errno);
  while (size > 0) {
    ssize_t n = ::read(fd, out, size);
    if (n < 0 && errno == EINTR) continue;
    // End of file sets no errno, so EIO is reported for it.
    if (n <= 0) Fatal(n < 0 ? errno : EIO);
    out += n;
    size -= static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

void OsRandom::Fill(void* buffer, std::size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    // Large requests can return short, so the loop continues after the bytes delivered.
    ssize_t n = ::getrandom(out, size, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == ENOSYS) return FillFromDevice(out, size);
      Fatal(errno);
    }
    out += n;
    size -= static_cast<std::size_t>(n);
  }
}

std::string OsRandom::Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  Fill(bytes.data(), size);
  return bytes;
}

std::string OsRandom::NewGuid() {
  unsigned char b[16];
  Fill(b, sizeof b);
  // Keeps the low four random bits: 0xab becomes 0x4b.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[b[i] >> 4];
    text += kHex[b[i] & 0x0f];
  }
  return text;
}

}  // namespace engine
