#pragma once

#include "platform/objects/Component.h"
#include "platform/render/FrameStepper.h"

namespace engine {

class ParticleSystemRenderer;

// An emitter's play state, stepped by game time: it plays for `duration` seconds (again and
// again when looping); a system that ends by itself stays playing until its last particles,
// `startLifetime` seconds long, are gone. Play, Stop and Pause reach the systems of the child
// objects too unless asked otherwise.
class ParticleSystem final : public Component, public FrameStepper {
  ENGINE_COMPONENT(ParticleSystem, Component)

 public:
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d; }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  float startLifetime() const { return startLifetime_; }
  bool playOnAwake() const { return playOnAwake_; }
  float simulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float s) { simulationSpeed_ = s; }

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && (loop_ || time_ < duration_); }
  float time() const { return time_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  // The renderer on the same object, or nullptr.
  ParticleSystemRenderer* renderer() const;

  void StepFrame(float deltaTime) override;
  void Reflect(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void Each(bool withChildren, F&& f);
  float duration_ = 5;
  bool loop_ = true;
  float startLifetime_ = 1;
  bool playOnAwake_ = true;
  float simulationSpeed_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
};

}  // namespace engine
