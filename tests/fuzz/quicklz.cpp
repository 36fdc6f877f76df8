// Arbitrary bytes as a compressed server payload, and as data that the tools' compressor packs
// into a block that keeps every rule of the format and that the unpacker gives back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/transport/QuickLZ.h"
#include "net/transport/TcpPipe.h"
#include "platform/base/Log.h"
#include "tools/quicklz/QuickLzCompressor.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  std::vector<std::uint8_t> out;
  if (varnos::QuickLZ::Decompress(input, out)) {
    const std::size_t header = varnos::QuickLZ::HeaderLength(input[0]);
    const std::uint32_t announced =
        header == 9 ? input[5] | input[6] << 8 | input[7] << 16 | std::uint32_t{input[8]} << 24
                    : input[2];
    if (out.size() != announced) std::abort();
  }
  varnos::TcpPipe::decode(input);

  using varnos::QuickLzCompressor;
  for (int level : {1, 3}) {
    std::vector<std::uint8_t> block =
        QuickLzCompressor::Compress(input, level, QuickLzCompressor::Mode::Compressed);
    std::vector<std::uint8_t> back, strict;
    if (!varnos::QuickLZ::Decompress(block, back) ||
        back != std::vector<std::uint8_t>(input.begin(), input.end()) ||
        !varnos::QuickLzStrictCheck::Check(block, strict).empty() || strict != back) {
      std::abort();
    }
  }
  return 0;
}
