/*
 * Builds a silent WAV file in memory, header first and then zeroed samples, with numbers written
 * byte by byte so that the result is little-endian on any host.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine::testing {

namespace detail {
inline void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xffff));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace detail

// A 16-bit PCM WAV file of silence.
inline std::string Wav(int frames, int rate, int channels) {
  using detail::Put16;
  using detail::Put32;
  std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * 2);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. With 100 stereo frames dataSize is 400, this field 436 and the
  // string 444 bytes.
  Put32(s, 36 + dataSize);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, static_cast<std::uint16_t>(channels));
  Put32(s, static_cast<std::uint32_t>(rate));
  Put32(s, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(s, static_cast<std::uint16_t>(channels * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, dataSize);
  s.append(dataSize, '\0');
  return s;
}

}  // namespace engine::testing
