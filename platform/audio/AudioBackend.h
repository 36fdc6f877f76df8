#pragma once

#include <cstdint>

namespace engine {

class AudioClip;
class AudioSource;

using AudioVoiceId = std::uint32_t;

// What a voice sounds like now: the source's volume (times the one-shot's scale), mute and loop.
struct AudioVoiceState {
  float volume = 1;
  bool mute = false;
  bool loop = false;
};

// A voice starting: one clip playing on one source from its beginning.
struct AudioVoiceStart {
  AudioVoiceId voice = 0;
  const AudioSource* source = nullptr;
  const AudioClip* clip = nullptr;  // valid until the voice's End
  AudioVoiceState state;
  bool oneShot = false;
  double time = 0;  // real time since start-up
};

enum class AudioVoiceEnd : std::uint8_t { Stopped, Finished };

// Where sound goes. Sources start, change and end voices as the game asks (a source's Play,
// PlayOneShot, volume, mute and Stop), and once per frame the runtime's audio step ends the voices
// whose clip ran out and calls Update. The default back end records (RecordingAudioBackend); a
// mixing one reads the clips' frames. Nothing here is called off the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(const AudioVoiceStart& start) = 0;
  virtual void Change(AudioVoiceId voice, const AudioVoiceState& state, double time) = 0;
  virtual void End(AudioVoiceId voice, AudioVoiceEnd how, double time) = 0;
  virtual void Update(std::uint64_t /*frame*/, double /*time*/) {}
};

}  // namespace engine
