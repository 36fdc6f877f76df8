#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/ActorHurt.h"
#include "data/team/HurtText.h"
#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class LifeTarget;

// The floating damage, healing and miss numbers of the map: one queue per target, released by
// the map stage's per-frame tick and dropped once empty (a target that left the map drops its
// queue). The queues belong to the current runtime. Main thread only.
class HurtTextCtrl {
 public:
  static void AddText(LifeTarget* target, const std::string& value, HurtText::TextColorType color,
                      HurtText::MoveType moveType, std::int32_t size);
  static void OnUpdate();
  // The queue of the target, or nullptr.
  static const ActorHurt* Find(const LifeTarget* target);
  static std::size_t queueCount();

 private:
  struct Entry {
    engine::Ref<LifeTarget> target;
    const LifeTarget* key = nullptr;
    ActorHurt queue;
  };
  // In the order the queues were made.
  static inline engine::PerRuntime<std::vector<Entry>> actorHurts;
};

}  // namespace varnos
