#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/render/FrameStepper.h"

namespace engine {

// State-machine animation reduced to what callers use: a current state per layer (by name hash)
// whose normalized time runs at `speed` states per second while playing.
class Animator final : public Component, public FrameStepper {
  ENGINE_COMPONENT(Animator, Component)

 public:
  struct StateInfo {
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0;
  };

  static std::int32_t StringToHash(std::string_view name);

  int layerCount() const { return layerCount_; }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool playing() const { return playing_; }

  // A layer of -1 plays on every layer; a normalized time below 0 keeps the state's time when it
  // is already current, else starts it at 0.
  void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = -1);
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void StartPlayback() { playing_ = true; }
  void StopPlayback() { playing_ = false; }
  StateInfo GetCurrentAnimatorStateInfo(int layer) const;

  void StepFrame(float deltaTime) override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int32_t layerCount_ = 1;
  float speed_ = 1;
  bool playing_ = true;
  std::vector<StateInfo> layers_;
};

}  // namespace engine
