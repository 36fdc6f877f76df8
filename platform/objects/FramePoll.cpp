/*
 * Registers a service's poll with the current runtime, and learns from a marker's destructor that
 * the registration has ended.
 */
#include "platform/objects/FramePoll.h"

#include "platform/objects/Runtime.h"

namespace engine {

FramePoll::FramePoll(std::function<void()> poll, std::function<void()> gone)
    : state_(std::make_shared<State>()) {
  state_->poll = std::move(poll);
  state_->gone = std::move(gone);
}

FramePoll::~FramePoll() = default;

bool FramePoll::Ensure() {
  if (state_->registered) return true;
  Runtime* runtime = Runtime::Current();
  if (!runtime) return false;
  // Destroyed with the runtime's list of polls, which tells this service that it ended.
  struct Marker {
    std::weak_ptr<State> state;
    ~Marker() {
      if (auto s = state.lock()) {
        // Cleared before gone runs, so that gone already finds the service unregistered.
        s->registered = false;
        if (s->gone) s->gone();
      }
    }
  };
  auto marker = std::make_shared<Marker>();
  marker->state = state_;
  std::weak_ptr<State> weak = state_;
  // Copies of the callback share one marker, so it ends once, with the last copy. The weak state
  // lets the FramePoll be destroyed first; the poll then does nothing.
  runtime->AddPoll([weak, marker] {
    if (auto s = weak.lock()) s->poll();
  });
  state_->registered = true;
  return true;
}

}  // namespace engine
