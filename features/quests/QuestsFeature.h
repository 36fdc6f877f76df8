#pragma once

namespace varnos {

// The quests feature's part of the start-up. Its windows are opened by name: the main play
// screen's task button opens "TaskWindow", whose class and template this folder holds (with the
// newbie task window it opens and the story list's event cell); the NPC dialog's brave-task
// option opens "BraveTaskWindow" and the release answer "BraveTaskReleaseSuccessWindow", whose
// classes and templates are here too, with the board's dialogs; the task and game-event messages
// are handled below, in the message manager's part for the quests. The achievement and technology
// managers join the per-connection managers (the technology manager is the runtime's ITechnology
// once made), and the achievement unlock pop-up finds its record. The progression windows are
// opened by name by the lower screens (the profile window's achievement, handbook and title
// buttons, the minimap's tree button, the town stage's challenge window, the NPC dialog's science
// and challenge options); their classes and templates live here. The progression messages
// register themselves with the message manager (ProgressionMessages). Install makes the glory-war
// state join the data-manager registry and the combat round of a glory-war map perform its
// waiting orders at every round end. The root's services call Install once the data-manager
// registry exists.
class QuestsFeature {
 public:
  static void Install();
};

}  // namespace varnos
