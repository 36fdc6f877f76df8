#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

// Earlier forms of the level 3 unpacker, kept to time the client's against in the same run:
// the one before the unpacker's speed work (matches byte by byte, forms by branches) and the
// one before its bounds checks were taken per control word. Compressed level 3 blocks only:
// false for anything else or a block that breaks a rule.
bool UnpackLevel3Before(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);
bool UnpackLevel3Checked(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);

}  // namespace bench
