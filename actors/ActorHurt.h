#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "actors/HeadHpValue.h"

namespace varnos {

class HurtTextHead;
class LifeTarget;

// The queue of floating texts of one target, released oldest first and at least kSpacing
// seconds of game time apart.
class ActorHurt {
 public:
  static constexpr float kSpacing = 0.1f;
  static constexpr std::string_view kTemplate = "Prefabs/UIHead/HurtText";

  // The game time at which the last text was released; 0 at first.
  float time = 0;
  std::deque<HeadHpValue> headHpValue;

  std::size_t count() const { return headHpValue.size(); }
  void AddText(const std::string& value, HurtText::TextColorType color, HurtText::MoveType moveType,
               std::int32_t size);
  // Releases the oldest text over the target when it is due; the floating element shown, or
  // nullptr.
  HurtTextHead* Update(LifeTarget& target);
};

}  // namespace varnos
