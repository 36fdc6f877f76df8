#pragma once

#include <cstdint>
#include <memory>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "actors/ActorRoundData.h"
#include "data/tables/ItemRows.h"

namespace varnos {

// Places the object a used item makes on its target cell (a floor item with its sound).
// Finishes in its first step.
class UseItemNode : public PerformNode {
 public:
  static constexpr std::int32_t kFloorItem = 104;
  static constexpr const char* kFloorSound = "floor";

  // The actor, item row and cell of a round's item operation.
  void SetItem(const ActorRoundData& roundData);
  void SetItem(Actor* actor, std::shared_ptr<const BagItemData> itemData, std::int32_t xPos,
               std::int32_t yPos);
  void SetInfo(Actor* actor, std::shared_ptr<const BagItemData> itemdata, std::int32_t xpos,
               std::int32_t ypos) {
    SetItem(actor, std::move(itemdata), xpos, ypos);
  }
  Actor* actor() const { return mActor.get(); }
  const BagItemData* itemData() const { return mItemData.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<Actor> mActor;
  std::shared_ptr<const BagItemData> mItemData;
  std::int32_t mXPos = 0;
  std::int32_t mYPos = 0;
};

}  // namespace varnos
