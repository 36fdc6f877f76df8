#include "tools/localserver/ServerFrames.h"

#include <algorithm>
#include <stdexcept>

#include "net/transport/StrRevise.h"
#include "platform/engine/Log.h"
#include "tools/quicklz/QuickLzCompressor.h"

namespace varnos::localserver {

std::vector<std::uint8_t> ServerFrames::Payload(const std::string& text, bool& compressed) {
  std::vector<std::uint8_t> packed = StrRevise::Encode(text);
  compressed = false;
  if (packed.size() > kCompressAbove) {
    std::vector<std::uint8_t> block =
        QuickLzCompressor::Compress(packed, kLevel, QuickLzCompressor::Mode::Compressed);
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
  const auto header = static_cast<std::uint16_t>(payload.size() << 1 | (compressed ? 1 : 0));
  std::vector<std::uint8_t> frame(payload.size() + 2);
  frame[0] = static_cast<std::uint8_t>(header);
  frame[1] = static_cast<std::uint8_t>(header >> 8);
  std::copy(payload.begin(), payload.end(), frame.begin() + 2);
  return frame;
}

std::vector<std::vector<std::uint8_t>> ServerFrames::Build(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::uint8_t>> frames;
  std::string group;
  std::vector<std::uint8_t> groupPayload;
  bool groupCompressed = false;
  auto flush = [&] {
    if (!group.empty()) frames.push_back(Frame(groupPayload, groupCompressed));
    group.clear();
  };
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    bool compressed = false;
    std::string joined = group.empty() ? line : group + "#" + line;
    std::vector<std::uint8_t> payload = Payload(joined, compressed);
    if (payload.size() > kMaxPayload && !group.empty()) {
      flush();
      joined = line;
      payload = Payload(joined, compressed);
    }
    if (payload.size() > kMaxPayload) {
      engine::Log::Error("localserver: a reply line of " + std::to_string(line.size()) +
                         " bytes fits no frame; left out");
      continue;
    }
    group = std::move(joined);
    groupPayload = std::move(payload);
    groupCompressed = compressed;
  }
  flush();
  return frames;
}

}  // namespace varnos::localserver
