#pragma once

namespace engine {

// Ends the frame loop's pacing wait early: raised when something arrived that the next frame
// handles (a received line, a finished transfer) or when a frame left work for the next one (a
// queued stage event), so that it runs at once instead of a frame period later. The wait itself
// is the loop's; it watches fd() and calls Take() before the frame it runs. Process-wide.
class FrameWake {
 public:
  // Any thread.
  static void Raise();
  // Clears a raise; true when there was one.
  static bool Take();
  // Readable while raised; -1 when it could not be made (then nothing wakes the loop early).
  static int fd();
};

}  // namespace engine
