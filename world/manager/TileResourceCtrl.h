#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/tables/TileMapTable.h"
#include "platform/objects/PerRuntime.h"
#include "world/manager/TileResourceObjs.h"

namespace varnos {

// The choice, on each map build, of which tiles of the map's limited resources appear: at most
// the limit of each, counting the tiles already used; which candidates appear is drawn anew.
class TileResourceCtrl {
 public:
  // Whether the resource of a tile key was used (the world state answers; unset: none is).
  using UsedResource = std::function<bool(std::int32_t key, std::int32_t resourceId)>;
  static inline engine::PerRuntime<UsedResource> hasResouce;

  std::vector<TileResourceObjs> mListTileResource;

  // The open set of a map build (tile keys, each once, in their order): the tiles of the
  // current map's limited resources that are not chosen leave it. The limits come from the map
  // row of the current scene; without one the set is unchanged.
  void InitTile(const TileMapTable& table, std::vector<std::int32_t>& set);
  // The same with the limit text ("id,limit;id,limit") and the used-resource test given.
  void InitTile(const TileMapTable& table, std::vector<std::int32_t>& set,
                std::string_view limitText, const UsedResource& used);
  void Clear() { mListTileResource.clear(); }
};

}  // namespace varnos
