/*
 * Tracks a state hash and a normalized time per layer without posing anything itself: Awake sizes
 * the layers, Play sets them and each step moves them on.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"

namespace engine {

std::int32_t Animator::StringToHash(std::string_view name) {
  // FNV-1a: the same name always gives the same hash.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}

void Animator::Awake() {
  layerCount_ = std::clamp(layerCount_, 1, 32);
  // Play indexes layers_ up to layerCount_ without a check, so it needs this to have run.
  layers_.assign(static_cast<std::size_t>(layerCount_), StateInfo{});
}

void Animator::OnEnable() { RenderSystem::Get().AddStepper(this); }

void Animator::OnDisable() {
  if (RenderSystem* s = RenderSystem::Find()) s->RemoveStepper(this);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
  playing_ = true;
  for (int i = 0; i < layerCount_; ++i) {
    // A layer number out of range matches nothing, yet playing_ is still set.
    if (layer >= 0 && layer != i) continue;
    StateInfo& s = layers_[static_cast<std::size_t>(i)];
    if (normalizedTime >= 0)
      s.normalizedTime = normalizedTime;
    else if (s.shortNameHash != stateHash)
      s.normalizedTime = 0;
    s.shortNameHash = stateHash;
  }
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return layers_[static_cast<std::size_t>(layer)];
}

void Animator::StepFrame(float dt) {
  if (!playing_) return;
  // The time is not wrapped at 1; it keeps growing.
  for (StateInfo& s : layers_) s.normalizedTime += dt * speed_;
}

void Animator::Reflect(Fields& f) {
  Component::Reflect(f);
  f("layerCount", layerCount_)("speed", speed_);
}

}  // namespace engine
