#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace varnos {

// The compressing side of the server payload format, for the local game server, the loopback
// test server, the fuzz targets and the benchmarks. The client only unpacks, so this lives with
// the tools rather than in the client's transport library.
//
// It keeps the format's rules: matches start no later than 11 bytes before the end and end no
// later than 4 bytes before it, so the unpacker's last 10 bytes are literals; matches reach back
// 3 bytes at least; level 1 references go through the same hash table the unpacker rebuilds,
// and only through entries the block itself set; control words hold 31 items and the end marker
// in bit 31. The output depends on the input alone.
class QuickLzCompressor {
 public:
  // Auto: stored when compressing does not make the data smaller.
  enum class Mode { Auto, Compressed, Stored };
  // Auto: the short header when both sizes fit a byte. A short header's sizes are cut to a byte.
  enum class Header { Auto, Short, Long };

  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data, int level,
                                            Mode mode = Mode::Auto, Header header = Header::Auto);
};

}  // namespace varnos
