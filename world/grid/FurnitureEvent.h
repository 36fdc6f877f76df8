#pragma once

namespace varnos::Korbane {

// An event of a piece of furniture; grid-map files carry it without fields.
struct FurnitureEvent {
  friend bool operator==(const FurnitureEvent&, const FurnitureEvent&) = default;
};

}  // namespace varnos::Korbane
