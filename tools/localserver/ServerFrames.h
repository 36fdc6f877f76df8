#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnos::localserver {

// Server frames: a 2-byte little-endian header holding the payload length shifted left by one
// with the compression flag in bit 0, then the payload: the lines joined by "#" and packed by
// the payload codec, as a QuickLZ block when that is worth it.
class ServerFrames {
 public:
  static constexpr std::size_t kMaxPayload = 0x7FFF;
  // Packed payloads above this size are compressed (when that makes them smaller).
  static constexpr std::size_t kCompressAbove = 128;
  static constexpr int kLevel = 3;

  // As many lines per frame as fit; a line that fits no frame on its own is left out (logged).
  static std::vector<std::vector<std::uint8_t>> Build(const std::vector<std::string>& lines);
  // The payload of one text, and whether it is compressed.
  static std::vector<std::uint8_t> Payload(const std::string& text, bool& compressed);
  // One frame around a payload of at most kMaxPayload bytes (throws std::length_error beyond).
  static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload, bool compressed);
};

}  // namespace varnos::localserver
