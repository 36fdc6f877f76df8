#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Mixes the voices sounding into 16-bit stereo frames at one output rate: each voice's clip
// resampled linearly, times its volume (nothing while muted, though it runs on), looped or run
// out. Not thread-safe: the caller locks.
class AudioMixer {
 public:
  explicit AudioMixer(int frequency);

  int frequency() const { return frequency_; }
  // The clip must stay valid until End.
  void Start(AudioVoiceId voice, const AudioClip& clip, const AudioVoiceState& state);
  void Change(AudioVoiceId voice, const AudioVoiceState& state);
  void End(AudioVoiceId voice);
  // Writes out.size() / 2 frames (left, right) of the sum of every voice and advances them.
  void Mix(std::span<std::int16_t> out);
  // Voices not yet run out (looping ones never do).
  std::size_t soundingCount() const;
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    AudioVoiceId id;
    const AudioClip* clip;
    AudioVoiceState state;
    double position;  // in clip frames
    bool done;
  };
  int frequency_;
  std::vector<Voice> voices_;
  std::vector<float> sum_;
};

}  // namespace engine
