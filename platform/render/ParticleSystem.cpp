/*
 * Runs a playback clock whose state is held in a playing and a paused flag. While enabled the
 * system is enrolled as a stepper, and StepFrame moves the clock only during play.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderSystem.h"

namespace engine {

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  Each(withChildren, [](ParticleSystem& p) {
    // Resuming from a pause keeps the time; a start from stopped begins at 0.
    if (!p.paused_ && !p.playing_) p.time_ = 0;
    p.playing_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  Each(withChildren, [](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.time_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  Each(withChildren, [](ParticleSystem& p) {
    if (!p.playing_) return;
    p.playing_ = false;
    p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  Each(withChildren, [](ParticleSystem& p) {
    // Ends a system that does not loop once only its last lifetime remains to run.
    if (!p.loop_ && p.time_ >= p.duration_) p.playing_ = false;
  });
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
  return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
  RenderSystem::Get().AddStepper(this);
  if (playOnAwake_ && !playing_ && !paused_) Play(false);
}

void ParticleSystem::OnDisable() {
  // Find can return null, and then there is nothing to leave.
  if (RenderSystem* s = RenderSystem::Find()) s->RemoveStepper(this);
}

void ParticleSystem::StepFrame(float dt) {
  if (!playing_) return;
  time_ += dt * simulationSpeed_;
  if (loop_) {
    // The overshoot is kept: a duration of 5 turns 5.2 into 0.2. The check for a positive duration
    // avoids fmod by zero, which gives NaN.
    if (duration_ > 0 && time_ >= duration_) time_ = std::fmod(time_, duration_);
    return;
  }
  // With a duration of 5 and a start lifetime of 2, play ends at 7.
  if (time_ >= duration_ + startLifetime_) {
    playing_ = false;
    time_ = 0;
  }
}

void ParticleSystem::Reflect(Fields& f) {
  Component::Reflect(f);
  f("duration", duration_)("loop", loop_)("startLifetime", startLifetime_);
  f("playOnAwake", playOnAwake_)("simulationSpeed", simulationSpeed_);
}

}  // namespace engine
