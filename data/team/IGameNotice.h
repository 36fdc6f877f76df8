#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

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
  // The same with a cancel action and the text's format arguments (a server's notice line);
  // a service that does not format notices shows the plain form.
  virtual void ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm,
                                 std::function<void()> cancel,
                                 const std::vector<std::string>& formatArgs) {
    (void)cancel;
    (void)formatArgs;
    ShowConfrimWindow(noticeId, std::move(confirm));
  }
  // The notice of that id as a toast, its text formatted with the parameters.
  virtual void ShowNotcie(std::int32_t /*noticeId*/, const std::vector<std::string>& /*params*/) {}
  // Empties the queued resource toasts, voice-overs and unlock pop-ups.
  virtual void Clear() {}

  // The current service's toast or confirmation; nothing without a service.
  static void Notice(std::int32_t noticeId, const std::vector<std::string>& params = {}) {
    if (IGameNotice* n = current()) n->ShowNotcie(noticeId, params);
  }
  static void Confirm(std::int32_t noticeId, std::function<void()> confirm,
                      const std::vector<std::string>& formatArgs = {}) {
    if (IGameNotice* n = current())
      n->ShowConfrimWindow(noticeId, std::move(confirm), nullptr, formatArgs);
  }

  // The current runtime's one, or nullptr.
  static IGameNotice* current() {
    IGameNotice* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IGameNotice* notice) { current_ = notice; }

 private:
  static inline engine::PerRuntime<IGameNotice*> current_;
};

}  // namespace varnos
