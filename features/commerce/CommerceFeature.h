#pragma once

namespace varnos {

// Wires the commerce feature's sign-in and naming into the current runtime: a map entry to the
// first town while the team has no name asks for one through the name input window (the portal
// and the profile window open it by name, the map start opens the sign-in window by name). The
// root's services call Install at start.
class CommerceFeature {
 public:
  static void Install();
};

}  // namespace varnos
