#pragma once

namespace varnos {

// The quests feature's part of the start-up. Its seams are windows opened by name: the main play
// screen's task button opens "TaskWindow", whose class and template this folder holds (with the
// newbie task window it opens and the story list's event cell); the task and game-event messages
// are handled below, in the message manager's part for the quests. Nothing else is plugged in:
// Install exists so that the root's services start every feature alike.
class QuestsFeature {
 public:
  static void Install() {}
};

}  // namespace varnos
