#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace varnos {

class GameEventInfo;

// What the team state asks of the notice service: holding back unlock pop-ups, queueing story
// voice-overs and the confirmation dialog. The user interface implements it and installs itself
// as the current notice service; without one nothing is shown. Main thread only.
class IGameNotice {
 public:
  virtual ~IGameNotice() = default;
  // Unlock pop-ups wait while true; setting false shows the next one waiting.
  virtual void SetStopNotice(bool stop) = 0;
  // Appends a finished story event to the queue of voice-overs still to be played.
  virtual void QueueVoiceover(std::shared_ptr<GameEventInfo> event) = 0;
  // The confirmation notice of that id, whose confirm button runs `confirm` (no cancel action).
  virtual void ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm) = 0;

  static IGameNotice* current() { return current_; }
  static void SetCurrent(IGameNotice* notice) { current_ = notice; }

 private:
  static inline IGameNotice* current_ = nullptr;
};

}  // namespace varnos
