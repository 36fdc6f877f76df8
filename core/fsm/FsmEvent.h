#pragma once

#include <cstdint>

namespace varnos::fsm {

// An event of the state machine. Owners may derive their own kinds that carry more.
class Event {
 public:
  static constexpr std::int32_t UNKNOWN = -1;
  // The event a machine starts with (NULL in the machine's own numbering).
  static constexpr std::int32_t NULL_EVENT = 0;
  static constexpr std::int32_t NEXT = 1;
  static constexpr std::int32_t TRIGGER = 2;
  // Sent when a final state is entered.
  static constexpr std::int32_t FINISHED = 3;
  // The first id of the game's own events.
  static constexpr std::int32_t USER_FIELD = 1000;

  Event() = default;
  explicit Event(std::int32_t eventId) : id(eventId) {}
  virtual ~Event() = default;

  std::int32_t id = UNKNOWN;
};

}  // namespace varnos::fsm
