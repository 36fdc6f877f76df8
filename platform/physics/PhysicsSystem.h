#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Ref.h"
#include "platform/objects/Runtime.h"

namespace engine {

class Collider;
class Component;

// The colliders of one runtime and the trigger pass that runs at the frame's physics point
// (before Update): pairs are tested in the order their colliders were enabled; enter and stay
// are told in that order, then exit for pairs that no longer overlap, in the order they began.
class PhysicsSystem final : public RuntimeSystem {
 public:
  static PhysicsSystem& Get();
  static PhysicsSystem* Find();

  void OnFrame(FramePhase phase) override;
  void Add(Collider* c);
  void Remove(Collider* c);
  const std::vector<Collider*>& colliders() const { return colliders_; }
  void TriggerPass();

  enum class Phase : std::uint8_t { Enter, Stay, Exit };

 private:
  struct Contact {
    Ref<Collider> a, b;
    std::uint64_t keyA, keyB;
    bool seen;
  };
  void Compact();
  // Tells the trigger listeners on self's object.
  void Tell(Collider* self, Collider* other, Phase phase);
  std::vector<Collider*> colliders_;
  std::size_t holes_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::vector<Contact> contacts_;
  // Scratch of TriggerPass.
  std::vector<Collider*> live_;
  std::vector<std::size_t> triggers_;
  std::vector<Bounds> bounds_;
  std::vector<std::pair<std::size_t, std::size_t>> pairs_;
  std::vector<std::pair<Collider*, Collider*>> enters_, stays_;
  std::vector<Contact> gone_;
  std::vector<Component*> receivers_;
};

}  // namespace engine
