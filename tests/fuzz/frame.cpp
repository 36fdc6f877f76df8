// Arbitrary bytes as the stream of server frames, read in chunks of varying size: every frame
// consumes exactly its header and announced payload, whatever the payload holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "net/transport/TcpPipe.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint32_t seed = data[0] | 1u;  // the first byte picks the read sizes
  std::size_t at = 1;
  std::size_t counted = 0;
  varnos::TcpPipe::ByteSource source = [&](std::span<std::uint8_t> into, std::string& error) {
    if (at == size) {
      error = "end";
      return std::ptrdiff_t{0};
    }
    seed = seed * 1103515245u + 12345u;
    std::size_t n = std::min({into.size(), size - at, std::size_t{1} + (seed >> 16) % 64});
    std::copy_n(data + at, n, into.data());
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  };
  for (;;) {
    const std::size_t start = at;
    auto frame = varnos::TcpPipe::ReadFrame(source, [&](std::size_t n) { counted += n; });
    using Status = varnos::TcpPipe::FrameResult::Status;
    if (frame.status == Status::HeaderFailed || frame.status == Status::PayloadFailed) break;
    if (at - start != 2 + frame.payloadSize) std::abort();
    for (const std::string& line : frame.lines) {
      if (line.empty() || line.find('#') != std::string::npos) std::abort();
    }
  }
  if (counted > size) std::abort();
  return 0;
}
