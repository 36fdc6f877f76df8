/*
 * Turns reply lines into binary frames for the game connection. Build joins lines with "#" into
 * groups whose packed size fits one frame, Payload packs a group and compresses it when that pays,
 * and Frame puts the length and flag in front. Sizes are measured on packed bytes, since packing
 * can change a line's length.
 */
#include "tools/localserver/ServerFrames.h"

#include <algorithm>
#include <stdexcept>

#include "net/transport/StrRevise.h"
#include "platform/base/Log.h"
#include "tools/quicklz/QuickLzCompressor.h"

namespace varnos::localserver {

std::vector<std::uint8_t> ServerFrames::Payload(const std::string& text, bool& compressed) {
  std::vector<std::uint8_t> packed = StrRevise::Encode(text);
  compressed = false;
  if (packed.size() > kCompressAbove) {
    std::vector<std::uint8_t> block =
        QuickLzCompressor::Compress(packed, kLevel, QuickLzCompressor::Mode::Compressed);
    // A block that is not smaller than its input is dropped, so the flag is set only for a payload
    // that really is a compressed block.
    if (block.size() < packed.size()) {
      compressed = true;
      return block;
    }
  }
  return packed;
}

std::vector<std::uint8_t> ServerFrames::Frame(std::span<const std::uint8_t> payload,
                                              bool compressed) {
  if (payload.size() > kMaxPayload) throw std::length_error("a server frame holds 32,767 bytes");
  // The largest payload still fits: 0x7FFF shifted left with the flag set is 0xFFFF. A compressed
  // payload of 200 bytes gives 401, or 0x0191, sent as 0x91 0x01.
  const auto header = static_cast<std::uint16_t>(payload.size() << 1 | (compressed ? 1 : 0));
  std::vector<std::uint8_t> frame(payload.size() + 2);
  frame[0] = static_cast<std::uint8_t>(header);
  frame[1] = static_cast<std::uint8_t>(header >> 8);
  std::copy(payload.begin(), payload.end(), frame.begin() + 2);
  return frame;
}

std::vector<std::vector<std::uint8_t>> ServerFrames::Build(const std::vector<std::string>& lines) {
  // Lines are grouped by their packed size before compression: packing works blank by blank, so
  // a group packs to the sum of its lines and separators, and compressing only makes it smaller
  // (else it goes plain).
  std::vector<std::vector<std::uint8_t>> frames;
  std::string group;
  std::size_t groupSize = 0;
  auto flush = [&] {
    if (group.empty()) return;
    bool compressed = false;
    std::vector<std::uint8_t> payload = Payload(group, compressed);
    if (payload.size() <= kMaxPayload) {
      frames.push_back(Frame(payload, compressed));
    } else {
      engine::Log::Error("localserver: a reply frame came out too long; left out");
    }
    group.clear();
    groupSize = 0;
  };
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    const std::size_t size = StrRevise::Encode(line).size();
    if (size > kMaxPayload) {
      engine::Log::Error("localserver: a reply line of " + std::to_string(line.size()) +
                         " bytes fits no frame; left out");
      continue;
    }
    // The 1 is the "#" between lines. A group of 32,000 packed bytes and a line of 767 would make
    // 32,768, one too many, so the group goes out first.
    if (!group.empty() && groupSize + 1 + size > kMaxPayload) flush();
    groupSize += (group.empty() ? 0 : 1) + size;
    group += (group.empty() ? "" : "#") + line;
  }
  flush();
  return frames;
}

}  // namespace varnos::localserver
