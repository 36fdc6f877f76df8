#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace varnos {

// The unpacker of the compressed server payloads: QuickLZ 1.5.0 blocks of levels 1 and 3.
//
// A block starts with a flags byte (bit 0 compressed, else stored; bit 1 long header; bits 2-3
// the level), then the block's own size and the unpacked size S: a short header is 3 bytes with S
// in byte 2, a long one 9 bytes with S in bytes 5-8 (little-endian). The block's own size is not
// read: the frame bounds the block. Compressed data is a stream of 32-bit control words, each
// announcing 31 items (bit 0 first, bit 31 set as the end marker); a set bit is a match, a clear
// bit a literal byte. The last 10 output bytes are always literals, and control words among them
// are skipped unread. Level 1 matches name an earlier output position through a 4,096-entry
// table of hashed 3-byte sequences that the unpacker rebuilds as it writes; level 3 matches carry
// their distance.
//
// Every index is checked: a match never reaches before the output or past S, the input is never
// read past the block's end. A block that breaks a rule, or announces more than
// kMaxDecompressedSize bytes, fails as a whole. A block's output depends on the block alone;
// each thread keeps a level 1 table of its own that is not cleared per block (each block numbers
// its positions past those of the blocks before). Safe on any thread.
class QuickLZ {
 public:
  // A frame holds at most 32,767 bytes, which no block can unpack to more than about 2.7 MB;
  // anything announcing more is corrupt and is refused before its buffer is made.
  static constexpr std::uint32_t kMaxDecompressedSize = std::uint32_t{4} << 20;
  static constexpr std::size_t kHashValues = 4096;

  static int Level(std::uint8_t flags) { return (flags >> 2) & 3; }
  static std::size_t HeaderLength(std::uint8_t flags) { return (flags & 2) ? 9 : 3; }

  // Unpacks a level 1 or 3 block into out; false (out unspecified) for a block that fails.
  static bool Decompress(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);
};

}  // namespace varnos
