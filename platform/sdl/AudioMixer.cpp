/*
 * Adds the voices up as floats and converts to 16 bits only once at the end. Each voice keeps a
 * fractional position in its clip, which carries over from one Mix call to the next, so buffers
 * join without a jump.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

// At least 1, because Mix divides by the rate.
AudioMixer::AudioMixer(int frequency) : frequency_(std::max(1, frequency)) {}

void AudioMixer::Start(AudioVoiceId voice, const AudioClip& clip, const AudioVoiceState& state) {
  End(voice);
  // An empty clip starts as done, so Mix never takes a remainder by a zero length; the voice is
  // still listed until End.
  voices_.push_back({voice, &clip, state, 0, clip.samples() <= 0});
}

void AudioMixer::Change(AudioVoiceId voice, const AudioVoiceState& state) {
  // The position is untouched, so a new volume or loop setting applies from where the voice is.
  for (Voice& v : voices_)
    if (v.id == voice) v.state = state;
}

void AudioMixer::End(AudioVoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

std::size_t AudioMixer::soundingCount() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.done; }));
}

void AudioMixer::Mix(std::span<std::int16_t> out) {
  std::size_t frames = out.size() / 2;
  sum_.assign(frames * 2, 0.0f);
  for (Voice& v : voices_) {
    if (v.done) continue;
    const AudioClip& clip = *v.clip;
    const std::int16_t* data = clip.data().data();
    const std::int64_t length = clip.samples();
    const int channels = clip.channels();
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 Hz moves 0.5 at a time, so
    // every second output frame lies halfway between two clip frames.
    const double step = static_cast<double>(clip.frequency()) / frequency_;
    const float gain = v.state.mute ? 0.0f : std::clamp(v.state.volume, 0.0f, 1.0f);
    // A channel of the frame at `at`, the last frame joining the first when looping.
    auto sample = [&](std::int64_t at, int channel) {
      if (at >= length) {
        // Past the end of a clip that does not loop there is silence, so its last frame blends
        // towards zero.
        if (!v.state.loop) return 0.0f;
        at %= length;
      }
      return static_cast<float>(data[at * channels + channel]);
    };
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= static_cast<double>(length)) {
        if (!v.state.loop) {
          v.done = true;
          break;
        }
        // The remainder keeps the fraction: 100.5 in a clip of 100 frames goes on at 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      auto at = static_cast<std::int64_t>(v.position);
      float t = static_cast<float>(v.position - static_cast<double>(at));
      // A mono clip feeds both sides from channel 0.
      int right = channels > 1 ? 1 : 0;
      float l = sample(at, 0) * (1 - t) + sample(at + 1, 0) * t;
      float r = sample(at, right) * (1 - t) + sample(at + 1, right) * t;
      sum_[f * 2] += l * gain;
      sum_[f * 2 + 1] += r * gain;
      v.position += step;
    }
  }
  // Clamping waits for the full sum: 30000 + 10000 - 15000 gives 25000, where clamping after each
  // voice would give 17767.
  for (std::size_t i = 0; i < frames * 2; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum_[i], -32768.0f, 32767.0f)));
  // An odd last sample belongs to no whole frame and is silenced.
  if (out.size() % 2) out.back() = 0;
}

}  // namespace engine
