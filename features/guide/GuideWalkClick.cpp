/*
 * Reads the target cells and marks the step arrived once the hero's own position matches one of
 * them, tested when the step shows and after each reported move. Until then it points along the
 * path to the first cell.
 */
#include "features/guide/GuideWalkClick.h"

#include "actors/Player.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void GuideWalkClick::InitParam() {
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    mListNode.push_back(XyNode{numbers[i], numbers[i + 1]});
}

bool GuideWalkClick::OnTarget(int x, int y) const {
  for (const XyNode& cell : mListNode)
    if (cell.x == x && cell.y == y) return true;
  return false;
}

void GuideWalkClick::OnShow() {
  // A hero already on a target arrives at once, before handlers or overlay are set up.
  if (Player* hero = Hero(); hero && OnTarget(hero->xPos(), hero->yPos())) {
    SetArrive();
    return;
  }
  AddTeamHandlers();
  OpenOverlay();
}

void GuideWalkClick::OnFinish() {
  RemoveTeamHandlers();
  CloseOverlay();
}

// The team reports the cell the hero left; where it stands is the hero's own.
void GuideWalkClick::OnPlayerCordinateChange(std::int32_t /*x*/, std::int32_t /*y*/) {
  Player* hero = Hero();
  if (hero && OnTarget(hero->xPos(), hero->yPos())) {
    SetArrive();
  } else {
    DelayedRefresh();
  }
}

engine::Transform* GuideWalkClick::GetGuideTransform() {
  if (!Main() || !Hero() || mListNode.empty()) return nullptr;
  return PathTarget(mListNode.front().x, mListNode.front().y);
}

}  // namespace varnos
