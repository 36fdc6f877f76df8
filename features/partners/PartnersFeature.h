#pragma once

namespace varnos {

// Wires the partners feature into the current runtime: the property lines of its windows open
// their explanation. Its screens are reached by name: the main play screen's lead-partner cell
// opens "PartnerWindow", a revival item "PartnerSelectWindow" and an NPC's partner option
// "FormationWindow", each made by the window manager from its template. The root's services
// call Install at start.
class PartnersFeature {
 public:
  static void Install();
};

}  // namespace varnos
