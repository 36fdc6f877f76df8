#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace varnos {

// One layer of the sound manager: an object of its own under the manager whose audio sources
// play the layer's clips, with the layer's volume and mute.
class AudioBase {
 public:
  using ClipCallback = std::function<void(std::shared_ptr<const engine::AudioClip>)>;

  // Makes the layer's object, named after the layer class, under the parent.
  AudioBase(std::string_view className, engine::Transform* parent);
  AudioBase(const AudioBase&) = delete;
  AudioBase& operator=(const AudioBase&) = delete;
  virtual ~AudioBase() = default;

  virtual void SetMute(bool isMute) { mute = isMute; }
  virtual void Play(const std::string& /*clipName*/, bool /*loop*/) {}
  virtual void Stop(const std::string& /*clipName*/) {}
  virtual void SetVolume(float value) { volume = value; }
  virtual void TurnOff() {}
  virtual void GetAudioClip(const std::string& /*name*/, const ClipCallback& /*complete*/) {}

  engine::GameObject* gameObject() const { return audioGo.get(); }

  engine::Ref<engine::GameObject> audioGo;
  float volume = 1;
  bool mute = false;
};

}  // namespace varnos
