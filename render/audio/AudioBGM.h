#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "render/audio/AudioBase.h"

namespace engine {
class AudioSource;
}

namespace varnos {

// The music layer: one source that always loops, and a main track that a stop of the current
// track returns to.
class AudioBGM final : public AudioBase {
 public:
  explicit AudioBGM(engine::Transform* parent) : AudioBase("AudioBGM", parent) {}

  void SetMute(bool isMute) override;
  // The loop flag is ignored: music always loops.
  void Play(const std::string& soundName, bool loop) override;
  // Only the current track stops; the main track, when one is set, starts again instead.
  void Stop(const std::string& soundName) override;
  void SetVolume(float value) override;
  void TurnOff() override;
  void GetAudioClip(const std::string& name, const ClipCallback& complete) override;

  void SetMainBGM(const std::string& clipName) { mainBGM = clipName; }

  engine::AudioSource* audioMusic() const { return mAudioMusic.get(); }

  engine::Ref<engine::AudioSource> mAudioMusic;
  std::string mainBGM;
  std::string curBGM;
};

}  // namespace varnos
