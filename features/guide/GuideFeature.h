#pragma once

namespace varnos {

// Wires the NPC dialogs into the current runtime: the hero's talk action opens an NPC's dialog
// window ("DialogWindow", whose class and template this folder holds), and the options chosen
// there go to the NPC option dispatcher. The root's services call Install at start.
class GuideFeature {
 public:
  static void Install();
};

}  // namespace varnos
