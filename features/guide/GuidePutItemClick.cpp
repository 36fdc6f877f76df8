/*
 * Reads the target cells from the row's numbers, then chooses on each call between a move button
 * and the item's quick-bar cell.
 */
#include "features/guide/GuidePutItemClick.h"

#include "actors/Player.h"
#include "core/text/SharesUtil.h"
#include "data/team/GameUtils.h"

namespace varnos {

void GuidePutItemClick::InitParam() {
  GuideItemStep::InitParam();
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  // Starts at 1 to skip the item's number: {7, 3, 4, 5} gives the single cell (3, 4).
  for (std::size_t i = 1; i + 1 < numbers.size(); i += 2)
    mListNode.push_back(XyNode{numbers[i], numbers[i + 1]});
}

engine::Transform* GuidePutItemClick::GetGuideTransform() {
  Player* hero = Hero();
  if (!hero || mListNode.empty()) return nullptr;
  for (const XyNode& cell : mListNode)
    if (Faces(*hero, cell.x, cell.y)) return QuickCell();
  const XyNode& first = mListNode.front();
  return MoveButton(GameUtils::GetMoveDir(hero->xPos(), hero->yPos(), first.x, first.y));
}

}  // namespace varnos
