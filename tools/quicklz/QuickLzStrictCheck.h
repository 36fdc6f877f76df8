#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnos {

// Walks a QuickLZ 1.5.0 block of level 1 or 3 by every rule of the format, including those an
// unpacker may take on trust: the client's unpacker reads an unset level 1 table entry as
// position 0 and so accepts blocks other unpackers refuse. For the tests and fuzz targets of the
// compressor: a block that passes is valid for any unpacker of the format.
//
// The rules: the header's two sizes are the block's own size and the unpacked size; a stored
// block is exactly its header and data. In a compressed block every control word that is read
// carries its end marker in bit 31; every match starts no later than 11 bytes before the end and
// ends no later than 4 bytes before it, is at least 3 bytes long and reaches back at least 3
// bytes; a level 1 match names a table entry that an earlier position of the same block set; the
// look-ahead the unpacker reads after each item lies inside the block; the block ends where its
// last literal does.
class QuickLzStrictCheck {
 public:
  // "" when the block keeps every rule (`out` then holds the unpacked bytes), else the first
  // rule broken and where.
  static std::string Check(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);
};

}  // namespace varnos
