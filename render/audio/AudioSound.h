#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "render/audio/AudioBase.h"

namespace engine {
class AudioSource;
}

namespace varnos {

// The effect layer: one shared source on which one-shot effects overlap, and a list of sources
// for looping effects (an enabled one is in use, a disabled one free) that only grows.
class AudioSound final : public AudioBase {
 public:
  explicit AudioSound(engine::Transform* parent) : AudioBase("AudioSound", parent) {}

  // Volume and mute reach the shared source at once; running loops keep theirs.
  void SetMute(bool isMute) override;
  void Play(const std::string& clipName, bool loop) override;
  void SetVolume(float value) override;
  // Stops the one-shot effects; loops keep playing.
  void TurnOff() override;
  void GetAudioClip(const std::string& name, const ClipCallback& complete) override;

  // A free looping source, enabled again, or a new one.
  engine::AudioSource* GetLoopAudioSource();
  engine::AudioSource* GetValidAudioSound();
  bool IsClipPlaying(const std::string& clipname) const;
  void StopLoopAudio(const std::string& clipName);

  engine::AudioSource* sharedSource() const { return audioSound.get(); }
  const std::vector<engine::Ref<engine::AudioSource>>& loopSources() const {
    return mListAllLoopedAudioSources;
  }

  engine::Ref<engine::AudioSource> audioSound;
  std::vector<engine::Ref<engine::AudioSource>> mListAllLoopedAudioSources;

 private:
  engine::AudioSource* AddSource();
};

}  // namespace varnos
