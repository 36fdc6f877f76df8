#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/team/ISoundPlayer.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"
#include "render/audio/AudioLayer.h"

namespace varnos {

class AudioBase;
class AudioBGM;
class AudioSound;

// The one sound manager: music and every sound effect by clip name ("Music/<name>"), on two
// layers whose volumes and mutes follow the per-device settings. It stands on an object of the
// start-up templates; while it is awake it is the data layer's sound player too. Main thread
// only.
class AudioSourceManager final : public engine::Component, public ISoundPlayer {
  ENGINE_COMPONENT(AudioSourceManager, engine::Component)

 public:
  // The manager that woke last, or nullptr before that and once it is destroyed.
  static AudioSourceManager* Instance() { return mInstance.get(); }

  void Play(AudioLayer layer, const std::string& clipName, bool loop);
  void PlaySound(std::string_view clipName, bool loop) override;
  void StopSound(std::string_view clipName) override {
    Stop(AudioLayer::Sound, std::string(clipName));
  }
  // An empty name changes nothing; a main track is remembered after the play request.
  void PlayBGM(const std::string& clipName, bool mainAudio, bool loop);
  // Effects: every loop of the clip stops (one-shots sound on). Music: see AudioBGM::Stop.
  void Stop(AudioLayer audioLayer, const std::string& clipName);
  void StopBGM(const std::string& clipName);
  void TurnOff();
  void SetMute(bool mute);
  void SetVolume(float volume);

  // The settings' change handlers.
  void SoundEffectChange(float volume);
  void BGMEffectChange(float volume);
  void SoundEffectMuteChange(bool mute);
  void BGMEffectMuteChange(bool mute);

  // nullptr for a layer the manager does not have (before it woke).
  AudioBase* layer(AudioLayer layer) const;
  AudioBGM* bgm() const;
  AudioSound* sound() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();

  static inline engine::RuntimeInstance<AudioSourceManager> mInstance;
  std::map<AudioLayer, std::unique_ptr<AudioBase>> audioDic;
  bool subscribed_ = false;
};

}  // namespace varnos
