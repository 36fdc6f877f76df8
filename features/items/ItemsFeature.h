#pragma once

namespace varnos {

// Wires the items feature into the current runtime: the bag joins the data-manager registry,
// partner records get their equipment controller, and item cells open the item tips. The root's
// services call Install once the data-manager registry exists.
class ItemsFeature {
 public:
  static void Install();
};

}  // namespace varnos
