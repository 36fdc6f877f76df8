/*
 * Routes play, stop, volume and mute requests to a music layer and an effect layer, both created
 * when the component wakes. Setting changes arrive through subscribed handlers, each of which
 * updates one layer. The same object is published as the current instance and as the data layer's
 * sound player, and destruction undoes both along with the subscriptions.
 */
#include "render/audio/AudioSourceManager.h"

#include "core/GameSetting.h"
#include "platform/objects/GameObject.h"
#include "render/audio/AudioBGM.h"
#include "render/audio/AudioSound.h"

namespace varnos {

namespace {
using FloatHandler = engine::Action<float>::Handler;
using BoolHandler = engine::Action<bool>::Handler;
}  // namespace

void AudioSourceManager::Awake() {
  mInstance = engine::Ref<AudioSourceManager>(this);
  // The layers are built before the manager is published as sound player, so a request arriving
  // that way finds them in place.
  Init();
  ISoundPlayer::SetCurrent(this);
}

void AudioSourceManager::Init() {
  // Handlers are attached before the layers exist; a change arriving in between finds no layer and
  // does nothing, and the layers then read the current settings themselves.
  GameSetting::soundEffectChange += FloatHandler(this, &AudioSourceManager::SoundEffectChange);
  GameSetting::musicBGMChange += FloatHandler(this, &AudioSourceManager::BGMEffectChange);
  GameSetting::soundEffectMuteChange +=
      BoolHandler(this, &AudioSourceManager::SoundEffectMuteChange);
  GameSetting::BGMMuteChange += BoolHandler(this, &AudioSourceManager::BGMEffectMuteChange);
  subscribed_ = true;

  auto music = std::make_unique<AudioBGM>(transform());
  // The change events report only later changes, so the starting volume and mute are read from the
  // settings here.
  music->SetVolume(GameSetting::BGMVolume());
  music->SetMute(GameSetting::BGMMute());
  audioDic[AudioLayer::BGM] = std::move(music);

  auto effects = std::make_unique<AudioSound>(transform());
  effects->SetVolume(GameSetting::soundEffectVolume());
  effects->SetMute(GameSetting::soundEffectMute());
  audioDic[AudioLayer::Sound] = std::move(effects);
}

void AudioSourceManager::OnDestroy() {
  // The settings outlive the manager: a later change must not reach a destroyed one.
  if (subscribed_) {
    // Each handler is built anew from the same object and method as in Init; removal depends on
    // the two comparing equal.
    GameSetting::soundEffectChange -= FloatHandler(this, &AudioSourceManager::SoundEffectChange);
    GameSetting::musicBGMChange -= FloatHandler(this, &AudioSourceManager::BGMEffectChange);
    GameSetting::soundEffectMuteChange -=
        BoolHandler(this, &AudioSourceManager::SoundEffectMuteChange);
    GameSetting::BGMMuteChange -= BoolHandler(this, &AudioSourceManager::BGMEffectMuteChange);
    subscribed_ = false;
  }
  // Both registrations are cleared only if they still point here, so destroying an older manager
  // does not unregister a newer one.
  if (mInstance.get() == this) mInstance.reset();
  if (ISoundPlayer::current() == this) ISoundPlayer::SetCurrent(nullptr);
}

AudioBase* AudioSourceManager::layer(AudioLayer which) const {
  // A lookup with find adds no empty entry for a layer that is absent, so the loops over the map
  // can call each entry without a null check.
  auto it = audioDic.find(which);
  return it == audioDic.end() ? nullptr : it->second.get();
}

// The cast relies on Init storing an AudioBGM under this key; storing another type there would
// break it.
AudioBGM* AudioSourceManager::bgm() const { return static_cast<AudioBGM*>(layer(AudioLayer::BGM)); }

AudioSound* AudioSourceManager::sound() const {
  return static_cast<AudioSound*>(layer(AudioLayer::Sound));
}

void AudioSourceManager::Play(AudioLayer which, const std::string& clipName, bool loop) {
  switch (which) {
    case AudioLayer::BGM:
      if (AudioBGM* music = bgm()) music->Play(clipName, true);
      break;
    case AudioLayer::Sound:
      if (AudioSound* effects = sound()) {
        // A loop is never started twice.
        if (loop && effects->IsClipPlaying(clipName)) return;
        effects->Play(clipName, loop);
      }
      break;
  }
}

void AudioSourceManager::PlaySound(std::string_view clipName, bool loop) {
  Play(AudioLayer::Sound, std::string(clipName), loop);
}

void AudioSourceManager::PlayBGM(const std::string& clipName, bool mainAudio, bool loop) {
  if (clipName.empty()) return;
  Play(AudioLayer::BGM, clipName, loop);
  if (mainAudio) {
    // The name is remembered whether or not the clip loads. Later, stopping whichever track is
    // current returns to it.
    if (AudioBGM* music = bgm()) music->SetMainBGM(clipName);
  }
}

void AudioSourceManager::Stop(AudioLayer which, const std::string& clipName) {
  switch (which) {
    case AudioLayer::BGM:
      if (AudioBGM* music = bgm()) music->Stop(clipName);
      break;
    case AudioLayer::Sound:
      if (AudioSound* effects = sound()) effects->StopLoopAudio(clipName);
      break;
  }
}

void AudioSourceManager::StopBGM(const std::string& clipName) { Stop(AudioLayer::BGM, clipName); }

void AudioSourceManager::TurnOff() {
  // The layers react differently: music stops and forgets both its tracks, while effects stop only
  // their one-shots and loops play on.
  for (auto& [which, base] : audioDic) base->TurnOff();
}

void AudioSourceManager::SetMute(bool mute) {
  // This changes the layers but not the stored settings, so the next mute change from the settings
  // replaces it. SetVolume works the same way.
  for (auto& [which, base] : audioDic) base->SetMute(mute);
}

void AudioSourceManager::SetVolume(float volume) {
  for (auto& [which, base] : audioDic) base->SetVolume(volume);
}

void AudioSourceManager::SoundEffectChange(float volume) {
  if (AudioBase* base = layer(AudioLayer::Sound)) base->SetVolume(volume);
}

void AudioSourceManager::BGMEffectChange(float volume) {
  if (AudioBase* base = layer(AudioLayer::BGM)) base->SetVolume(volume);
}

void AudioSourceManager::SoundEffectMuteChange(bool mute) {
  if (AudioBase* base = layer(AudioLayer::Sound)) base->SetMute(mute);
}

void AudioSourceManager::BGMEffectMuteChange(bool mute) {
  if (AudioBase* base = layer(AudioLayer::BGM)) base->SetMute(mute);
}

}  // namespace varnos
