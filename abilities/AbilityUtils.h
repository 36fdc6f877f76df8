#pragma once

#include <cstdint>

namespace varnos {

class Actor;
class AttributeProtectSet;
class LifeTarget;

// Small pieces that many ability effects share: the attribute row an effect takes, the actor
// behind a target and the game's 32-bit integer arithmetic.
class AbilityUtils {
 public:
  // The set cleared and filled with the values of the attribute row, each times k; a missing
  // row (or an id of 0) leaves it empty.
  static void TakeRow(AttributeProtectSet& set, std::int32_t propertyID, std::int32_t k = 1);
  // The target as an actor, or nullptr for walls, bombs and nothing.
  static Actor* AsActor(LifeTarget* target);
  // A 64-bit intermediate brought back to 32 bits the way the game's integers wrap.
  static std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
  }
  // value × percent / 100, truncating, without overflowing on the way.
  static std::int32_t Percent(std::int64_t value, std::int64_t percent) {
    return Wrap(value * percent / 100);
  }
};

}  // namespace varnos
