#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/AssetTraits.h"
#include "platform/objects/Fields.h"

namespace engine {

// A sound: its format and its decoded frames (16-bit, channels interleaved) kept for a mixing
// back end. Read from WAV or Ogg Vorbis files under "Music/": Resources::Load<AudioClip>(
// "Music/click") reads "Resources/Music/click.wav" or ".ogg"; the clip's name is "click".
class AudioClip {
 public:
  // Longer clips are refused rather than decoded into memory.
  static constexpr double kMaxSeconds = 600;
  static constexpr int kMaxChannels = 8;
  static constexpr int kMaxFrequency = 192000;

  AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);

  const std::string& name() const { return name_; }
  // The resource path it was loaded from ("Music/click"), empty for a clip made in code.
  const std::string& path() const { return path_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames (one sample per channel each).
  std::int64_t samples() const { return samples_; }
  // In seconds.
  float length() const { return length_; }
  const std::vector<std::int16_t>& data() const { return data_; }

  // nullptr (logged with origin) when the bytes are no sound libsndfile reads, or the sound is
  // empty, too long or of an unsupported shape.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string_view origin,
                                           std::string name);

 private:
  friend struct AssetTraits<AudioClip>;
  std::string name_;
  std::string path_;
  int channels_;
  int frequency_;
  std::int64_t samples_;
  float length_;
  std::vector<std::int16_t> data_;
};

template <>
struct AssetTraits<AudioClip> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Bytes; }
  static std::shared_ptr<AudioClip> Read(const AssetSource& source);
};

// A clip field of a component names the clip by resource path ("clip": "Music/click").
template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
  static const FieldOps ops;
  static FieldRef Make(std::shared_ptr<const AudioClip>& v) { return {FieldKind::Asset, &v, &ops}; }
};

}  // namespace engine
