#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace varnos::localserver {

// Drops game connections on purpose, for the client's reconnection tests: after the first
// request of a named tag (and its answer, if any), or on demand (SIGUSR1 to the server program).
// After a drop the next `refuseAfterDrop` connections are closed as soon as they are accepted.
// It also ends the whole program, as a kill would, when the first request of another named tag
// arrives, before that request is handled. Any thread.
class DropSwitch {
 public:
  DropSwitch(std::string dropOnTag, int refuseAfterDrop, std::string dieOnTag = {})
      : dropOnTag_(std::move(dropOnTag)),
        refuseAfterDrop_(refuseAfterDrop),
        dieOnTag_(std::move(dieOnTag)) {}

  // A session asks before handling a request: true for the tag the program dies on.
  bool DieBefore(std::string_view tag) const { return !dieOnTag_.empty() && tag == dieOnTag_; }

  // A session asks after handling a request: true once, for the first request of the tag.
  bool DropAfter(std::string_view tag);
  // Asks for every connection to be dropped (safe from a signal-waiting thread).
  void RequestDropAll() { dropAll_ = true; }
  // The accept loop takes the request: true when every connection is to be dropped now.
  bool TakeDropAll();
  // Whether a connection just accepted is to be refused.
  bool RefuseNext();

 private:
  const std::string dropOnTag_;
  const int refuseAfterDrop_;
  const std::string dieOnTag_;
  std::atomic<bool> dropAll_{false};
  std::mutex mutex_;
  bool droppedOnTag_ = false;
  int refusing_ = 0;
};

}  // namespace varnos::localserver
