#pragma once

namespace varnos {

// Wires the NPC dialogs and the guide into the current runtime: the hero's talk action opens an
// NPC's dialog window ("DialogWindow", whose class and template this folder holds), and the
// options chosen there go to the NPC option dispatcher; the guide manager joins the
// per-connection managers and the data managers' tick runs it. The root's services call Install
// at start, once the data-manager registry exists.
class GuideFeature {
 public:
  static void Install();
};

}  // namespace varnos
