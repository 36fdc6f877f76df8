/*
 * Plays one music track at a time on a source made at the first play request. A request records
 * the track name and loads the clip; the delivery then sets up and starts the source. Volume and
 * mute are kept in the layer, so values set before the source exists are applied on delivery.
 */
#include "render/audio/AudioBGM.h"

#include <memory>

#include "data/assets/LoaderManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"

namespace varnos {

void AudioBGM::SetMute(bool isMute) {
  AudioBase::SetMute(isMute);
  if (engine::AudioSource* source = mAudioMusic.get()) source->SetMute(mute);
}

void AudioBGM::SetVolume(float value) {
  AudioBase::SetVolume(value);
  if (engine::AudioSource* source = mAudioMusic.get()) source->SetVolume(volume);
}

void AudioBGM::Play(const std::string& soundName, bool /*loop*/) {
  if (!mAudioMusic) {
    engine::GameObject* go = gameObject();
    if (!go) return;
    engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    mAudioMusic = engine::Ref<engine::AudioSource>(source);
  }
  // The name is recorded before the load starts, so even an immediate delivery passes the check in
  // the callback.
  curBGM = soundName;
  GetAudioClip(soundName, [this, soundName](std::shared_ptr<const engine::AudioClip> clip) {
    // A track asked for meanwhile wins over a late delivery.
    if (!clip || soundName != curBGM) return;
    engine::AudioSource* source = mAudioMusic.get();
    if (!source) return;
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetMute(mute);
    source->Play();
  });
}

void AudioBGM::Stop(const std::string& soundName) {
  if (soundName != curBGM) return;
  if (!mainBGM.empty()) {
    // This also applies when the stopped track is the main one: it is requested again.
    Play(mainBGM, true);
  } else if (engine::AudioSource* source = mAudioMusic.get()) {
    source->Stop();
  }
}

void AudioBGM::TurnOff() {
  // Clearing the main name leaves nothing to return to, and clearing the current one makes a named
  // track still loading fail its check on arrival.
  mainBGM.clear();
  curBGM.clear();
  if (engine::AudioSource* source = mAudioMusic.get()) source->Stop();
}

void AudioBGM::GetAudioClip(const std::string& name, const ClipCallback& complete) {
  LoaderManager::LoadBGM(name, complete);
}

}  // namespace varnos
