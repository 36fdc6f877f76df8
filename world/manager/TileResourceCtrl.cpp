/*
 * Thins out the open tiles of a map build so that each limited resource stays within its limit.
 * The short InitTile fetches the limit text and the used test, and the long one parses the limits,
 * sorts the keys of the set under their resources, lets each TileResourceObjs draw its winners and
 * takes the losers out of the set. The list is rebuilt on each call, so nothing carries over from
 * the build before.
 */
#include "world/manager/TileResourceCtrl.h"

#include <algorithm>
#include <string>

#include "core/base/FormatError.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"

namespace varnos {

void TileResourceCtrl::InitTile(const TileMapTable& table, std::vector<std::int32_t>& set) {
  std::string limits;
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  if (team && loader && team->nowSceneName)
    if (auto row = loader->GetStringConfigData<MapData>(*team->nowSceneName))
      limits = row->mapResourceLimitCount;
  // With no test registered an empty function is passed, and the loop below then counts no tile as
  // used.
  const UsedResource* used = hasResouce.find();
  InitTile(table, set, limits, used ? *used : UsedResource());
}

void TileResourceCtrl::InitTile(const TileMapTable& table, std::vector<std::int32_t>& set,
                                std::string_view limitText, const UsedResource& used) {
  mListTileResource.clear();
  if (limitText.empty()) return;
  try {
    for (const auto& [resource, limit] : SharesUtil::GetIntDic(limitText, ";", ","))
      mListTileResource.emplace_back(resource, limit);
  } catch (const FormatError& e) {
    // A broken row limits nothing rather than stopping the map build.
    engine::Log::Error("TileResourceCtrl: resource limits \"" + std::string(limitText) +
                       "\" are malformed (" + e.what() + "); no limit applies");
    mListTileResource.clear();
    return;
  }
  for (std::int32_t key : set) {
    const TileData* data = table.GetTileData(key);
    if (!data) continue;
    // Resource ids run one above the sprite index, so sprite index 4 is resource 5.
    std::int32_t resource = (data->spriteId & 0xFFFFFF) + 1;
    auto it =
        std::find_if(mListTileResource.begin(), mListTileResource.end(),
                     [resource](const TileResourceObjs& r) { return r.resourceID == resource; });
    // Tiles of resources without a limit are passed over and so stay in the set.
    if (it == mListTileResource.end()) continue;
    // A used tile counts against the limit and stays in the set (the build leaves it out).
    if (used && used(key, resource))
      --it->limitCount;
    else
      it->tileList.push_back(key);
  }
  // CreateResource leaves the losers in tileList. With a limit of 3 and five tiles, one of them
  // used, the limit drops to 2, two of the four candidates are drawn and the other two leave the
  // set.
  for (TileResourceObjs& r : mListTileResource) {
    r.CreateResource();
    for (std::int32_t key : r.tileList)
      set.erase(std::remove(set.begin(), set.end(), key), set.end());
  }
}

}  // namespace varnos
