#pragma once

#include <functional>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

namespace varnos {

class TileMapManager;

// A subscription to the current map's report of every actor that moves to another cell. It ends
// with Stop or with the watch itself, and never calls into a map that has gone.
class ActorMoveWatch {
 public:
  ActorMoveWatch() = default;
  ActorMoveWatch(const ActorMoveWatch&) = delete;
  ActorMoveWatch& operator=(const ActorMoveWatch&) = delete;
  ~ActorMoveWatch() { Stop(); }

  // Subscribes to the current map (nothing without one); a running watch is stopped first.
  void Start(std::function<void()> onMove);
  void Stop();
  bool watching() const { return token_ != 0 && map_.get() != nullptr; }

 private:
  engine::Ref<TileMapManager> map_;
  engine::DelegateToken token_ = 0;
};

}  // namespace varnos
