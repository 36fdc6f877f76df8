/*
 * Plays sound effects once their clips are loaded, choosing a source by whether the effect loops.
 * One-shots share a single source made on first use, while each loop takes a source of its own
 * from a reusable list. A source's enabled flag marks it as taken: starting a loop claims it, and
 * stopping the loop by clip name releases it.
 */
#include "render/audio/AudioSound.h"

#include <memory>

#include "data/assets/LoaderManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/GameObject.h"

namespace varnos {

void AudioSound::SetMute(bool isMute) {
  AudioBase::SetMute(isMute);
  if (engine::AudioSource* source = audioSound.get()) source->SetMute(mute);
}

void AudioSound::SetVolume(float value) {
  AudioBase::SetVolume(value);
  if (engine::AudioSource* source = audioSound.get()) source->SetVolume(volume);
}

void AudioSound::Play(const std::string& clipName, bool loop) {
  GetAudioClip(clipName, [this, loop](std::shared_ptr<const engine::AudioClip> clip) {
    // A missing clip takes no source.
    if (!clip) return;
    if (loop) {
      // The source is chosen on delivery, not on request, so a clip still loading holds none.
      engine::AudioSource* source = GetLoopAudioSource();
      if (!source) return;
      source->SetClip(std::move(clip));
      source->SetVolume(volume);
      source->SetMute(mute);
      source->SetLoop(true);
      source->Play();
    } else {
      engine::AudioSource* source = GetValidAudioSound();
      if (!source) return;
      source->SetVolume(volume);
      source->SetMute(mute);
      source->SetLoop(false);
      // The clip is handed to the call instead of being set on the source, which lets one source
      // serve many effects.
      source->PlayOneShot(std::move(clip));
    }
  });
}

engine::AudioSource* AudioSound::AddSource() {
  engine::GameObject* go = gameObject();
  return go ? go->AddComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* AudioSound::GetLoopAudioSource() {
  for (const auto& ref : mListAllLoopedAudioSources) {
    engine::AudioSource* source = ref.get();
    if (source && !source->enabled()) {
      // Enabling the source claims it at once, so the next search passes over it.
      source->SetEnabled(true);
      return source;
    }
  }
  engine::AudioSource* source = AddSource();
  if (source) mListAllLoopedAudioSources.emplace_back(source);
  return source;
}

engine::AudioSource* AudioSound::GetValidAudioSound() {
  if (!audioSound) {
    if (engine::AudioSource* source = AddSource())
      audioSound = engine::Ref<engine::AudioSource>(source);
  }
  return audioSound.get();
}

// Only loops that have started are found: one-shots are not looked at, and a loop still loading
// has no source yet.
bool AudioSound::IsClipPlaying(const std::string& clipname) const {
  for (const auto& ref : mListAllLoopedAudioSources) {
    const engine::AudioSource* source = ref.get();
    if (source && source->enabled() && source->clip() && source->clip()->name() == clipname)
      return true;
  }
  return false;
}

void AudioSound::StopLoopAudio(const std::string& clipName) {
  for (const auto& ref : mListAllLoopedAudioSources) {
    engine::AudioSource* source = ref.get();
    if (source && source->enabled() && source->clip() && source->clip()->name() == clipName) {
      source->Stop();
      // Disabling releases the source for the next loop. It may keep its old clip, which is why
      // the searches by name test the enabled flag first.
      source->SetEnabled(false);
    }
  }
}

void AudioSound::TurnOff() {
  // Looping sources are left alone here; they end through StopLoopAudio.
  if (engine::AudioSource* source = audioSound.get()) source->Stop();
}

void AudioSound::GetAudioClip(const std::string& name, const ClipCallback& complete) {
  LoaderManager::LoadSoundEffect(name, complete);
}

}  // namespace varnos
