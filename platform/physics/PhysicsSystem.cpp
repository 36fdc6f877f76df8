#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerListener.h"

namespace engine {

namespace {

using Phase = PhysicsSystem::Phase;

const char* NameOf(Phase phase) {
  return phase == Phase::Enter  ? "OnTriggerEnter"
         : phase == Phase::Stay ? "OnTriggerStay"
                                : "OnTriggerExit";
}

}  // namespace

void PhysicsSystem::Tell(Collider* self, Collider* other, Phase phase) {
  if (!self || !other || self->destroyed()) return;
  // The listeners as they were before the first ran (a handler may add or remove components),
  // in a list kept between calls, so that a steady pass allocates nothing.
  const auto& components = self->gameObject()->components();
  receivers_.assign(components.begin(), components.end());
  for (Component* c : receivers_) {
    auto* l = dynamic_cast<TriggerListener*>(c);
    if (!l || c->destroyed() || !c->isActiveAndEnabled()) continue;
    Runtime::Guard(*c, NameOf(phase), [l, other, phase] {
      if (phase == Phase::Enter) l->OnTriggerEnter(other);
      if (phase == Phase::Stay) l->OnTriggerStay(other);
      if (phase == Phase::Exit) l->OnTriggerExit(other);
    });
  }
}

PhysicsSystem& PhysicsSystem::Get() { return Runtime::Require().System<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Physics) TriggerPass();
}

void PhysicsSystem::Add(Collider* c) {
  if (c->physicsSlot_ >= 0) return;
  if (c->physicsSeq_ == 0) c->physicsSeq_ = nextSeq_++;
  c->physicsSlot_ = static_cast<std::int32_t>(colliders_.size());
  colliders_.push_back(c);
}

void PhysicsSystem::Remove(Collider* c) {
  std::int32_t i = c->physicsSlot_;
  if (i < 0 || static_cast<std::size_t>(i) >= colliders_.size() || colliders_[i] != c) return;
  colliders_[static_cast<std::size_t>(i)] = nullptr;
  c->physicsSlot_ = -1;
  ++holes_;
}

void PhysicsSystem::Compact() {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Collider* c : colliders_) {
    if (!c) continue;
    c->physicsSlot_ = static_cast<std::int32_t>(out);
    colliders_[out++] = c;
  }
  colliders_.resize(out);
  holes_ = 0;
}

void PhysicsSystem::TriggerPass() {
  Compact();
  for (Contact& k : contacts_) k.seen = false;
  // Scratch lists are members, so a steady pass allocates nothing.
  live_.assign(colliders_.begin(), colliders_.end());
  std::sort(live_.begin(), live_.end(),
            [](const Collider* a, const Collider* b) { return a->physicsSeq_ < b->physicsSeq_; });
  triggers_.clear();
  for (std::size_t i = 0; i < live_.size(); ++i)
    if (live_[i]->isTrigger()) triggers_.push_back(i);
  // Only pairs with a trigger can touch; each collider's world box is taken once.
  bounds_.clear();
  if (!triggers_.empty())
    for (Collider* c : live_) bounds_.push_back(c->bounds());
  pairs_.clear();
  for (std::size_t t : triggers_) {
    for (std::size_t j = 0; j < live_.size(); ++j) {
      if (j == t || (j < t && live_[j]->isTrigger())) continue;  // a pair of triggers once
      if (!bounds_[t].Intersects(bounds_[j])) continue;
      pairs_.emplace_back(std::min(t, j), std::max(t, j));
    }
  }
  // The order of a scan over every pair, lowest first.
  std::sort(pairs_.begin(), pairs_.end());
  enters_.clear();
  stays_.clear();
  for (auto [i, j] : pairs_) {
    Collider* a = live_[i];
    Collider* b = live_[j];
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [a, b](const Contact& k) {
      return k.keyA == a->physicsSeq_ && k.keyB == b->physicsSeq_;
    });
    if (it == contacts_.end()) {
      contacts_.push_back(
          {Ref<Collider>(a), Ref<Collider>(b), a->physicsSeq_, b->physicsSeq_, true});
      enters_.emplace_back(a, b);
    } else {
      it->seen = true;
      stays_.emplace_back(a, b);
    }
  }
  gone_.clear();
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->seen) {
      ++it;
      continue;
    }
    gone_.push_back(*it);
    it = contacts_.erase(it);
  }
  // Delivered after the test so that handlers moving colliders do not change this pass.
  for (auto& [a, b] : enters_) {
    Tell(a, b, Phase::Enter);
    Tell(b, a, Phase::Enter);
  }
  for (auto& [a, b] : stays_) {
    Tell(a, b, Phase::Stay);
    Tell(b, a, Phase::Stay);
  }
  for (Contact& k : gone_) {
    Tell(k.a.get(), k.b.get(), Phase::Exit);
    Tell(k.b.get(), k.a.get(), Phase::Exit);
  }
}

}  // namespace engine
