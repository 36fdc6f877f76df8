/*
 * Ties one callback to the map that was current at Start, and remembers that map so Stop
 * unsubscribes from the same one.
 */
#include "abilities/ActorMoveWatch.h"

#include <utility>

#include "world/manager/TileMapManager.h"

namespace varnos {

void ActorMoveWatch::Start(std::function<void()> onMove) {
  Stop();
  TileMapManager* map = TileMapManager::current();
  if (!map) return;
  map_ = map;
  token_ = map->actionActorCoordinateChange.Add(
      [onMove = std::move(onMove)](Actor*, int, int) { onMove(); });
}

void ActorMoveWatch::Stop() {
  if (TileMapManager* map = map_.get(); map && token_ != 0)
    map->actionActorCoordinateChange.Remove(token_);
  map_ = nullptr;
  // Token 0 means not subscribed, which makes a repeated Stop do nothing.
  token_ = 0;
}

}  // namespace varnos
