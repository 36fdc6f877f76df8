#pragma once

namespace varnos {

// Wires the commerce feature into the current runtime: the shop, purchase and advert managers
// join the data-manager registry, the save keeps the waiting purchases, the data tick runs the
// advert step, the store bridge's verification request and payment road are filled, the billing
// component stands on the root object, and the platform's payment, store, billing and advert
// services are their local stand-ins. The root's services call Install once the data-manager
// registry exists.
class CommerceFeature {
 public:
  static void Install();
};

}  // namespace varnos
