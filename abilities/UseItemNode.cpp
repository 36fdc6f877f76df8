/*
 * Has the map create a used item's object on entry, then succeeds in the same step. An item row
 * must have been set first; without one there is neither sound nor object.
 */
#include "abilities/UseItemNode.h"

#include "render/audio/AudioBase.h"
#include "render/audio/AudioSourceManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void UseItemNode::SetItem(const ActorRoundData& roundData) {
  // For an item operation, parama and paramb carry the target cell's x and y.
  SetItem(roundData.actor, roundData.itemData, roundData.parama, roundData.paramb);
}

void UseItemNode::SetItem(Actor* actor, std::shared_ptr<const BagItemData> itemData,
                          std::int32_t xPos, std::int32_t yPos) {
  mActor = actor;
  mItemData = std::move(itemData);
  mXPos = xPos;
  mYPos = yPos;
}

void UseItemNode::ResetData() {
  PerformNode::ResetData();
  mActor.reset();
  // The cell is left as it was, since it is not read while there is no row.
  mItemData.reset();
}

void UseItemNode::OnEnter() {
  if (!mItemData) return;
  if (mItemData->itemType == kFloorItem)
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
      audio->PlaySound(kFloorSound, false);
  // The actor may be null here if its life has ended; the map is called all the same.
  if (TileMapManager* map = TileMapManager::current())
    map->CreateTileDataByItem(mActor.get(), mItemData, mXPos, mYPos);
}

}  // namespace varnos
