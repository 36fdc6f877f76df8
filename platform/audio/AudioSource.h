#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/objects/Component.h"

namespace engine {

// Plays clips: Play sounds its clip from the start (once, or again and again while loop is on),
// replacing what Play started before; PlayOneShot sounds a clip once beside everything else on
// the source, so that one-shots overlap. Volume and mute reach every voice of the source at
// once. Stop, disabling the source or deactivating its object silences all of them.
class AudioSource final : public Component {
  ENGINE_COMPONENT(AudioSource, Component)

 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Another clip stops what Play started.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool loop() const { return loop_; }
  // Turned off while looping, the clip finishes the pass it is in.
  void SetLoop(bool loop);

  // Nothing without a clip; a warning when the source is not active and enabled.
  void Play();
  // volumeScale (clamped to [0, 1]) times the source's volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  void Stop();
  // While any voice of the source sounds.
  bool isPlaying() const;

  void Reflect(Fields& f) override;

 protected:
  void OnDisable() override;

 private:
  bool CanPlay(const char* what) const;
  void Refresh() const;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
};

}  // namespace engine
