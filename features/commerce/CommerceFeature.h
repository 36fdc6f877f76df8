#pragma once

namespace engine {
class GameObject;
}

namespace varnos {

// Wires the commerce feature into the current runtime: the shop, purchase and advert managers
// join the data-manager registry, the save keeps the waiting purchases, the data tick runs the
// advert step, the store bridge's verification request and payment road are filled, the billing
// component stands on the root object, the cloud save packs the local save and shows its
// notices, and the platform's payment, store, billing and advert services are their local
// stand-ins; and a map entry to the first town while the team has no name asks for one through
// the name input window (the portal and the profile window open it by name, the map start opens
// the sign-in window by name). The mail box and the rank cache join the registry too; once made
// at login the mail box is the mini-map's new-mail source and the rank cache the rank pages'. The
// root's services call Install with the root object once the data-manager registry exists.
class CommerceFeature {
 public:
  static void Install(engine::GameObject& root);
};

}  // namespace varnos
