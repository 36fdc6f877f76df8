/*
 * Draws the tiles of one resource without repeats, since each drawn key leaves tileList.
 */
#include "world/manager/TileResourceObjs.h"

#include "data/team/GameUtils.h"

namespace varnos {

void TileResourceObjs::CreateResource() {
  // Used tiles can push limitCount below zero; the signed cast makes that draw nothing, where an
  // unsigned comparison would draw every candidate.
  while (!tileList.empty() && static_cast<std::int64_t>(createList.size()) < limitCount) {
    int i = GameUtils::Random(0, static_cast<int>(tileList.size()));
    createList.push_back(tileList[static_cast<std::size_t>(i)]);
    tileList.erase(tileList.begin() + i);
  }
}

}  // namespace varnos
