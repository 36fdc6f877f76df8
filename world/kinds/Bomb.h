#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "abilities/IBombExplod.h"
#include "platform/base/Ref.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

class BagItemData;
class BombNotice;
class CombinInfo;

// A bomb on layer 3, placed by a bomb item or kept in the saved map. It counts down the scene
// objects' rounds with its count shown above it and its nine cells marked; at 0 it plans the
// blast on every life target of those cells (the hero as the attacker) and leaves the map when
// the bomb node of the tree plays. Its parameters come from the player's recipe for its item.
class Bomb : public TileAssembly, public IBombExplod {
 public:
  static constexpr const char* kBlastEffect = "Prefabs/Effect/zhadan";
  static constexpr const char* kBlastSound = "zhadan1";

  Bomb();

  std::shared_ptr<const BagItemData> mItemData;
  engine::Ref<BombNotice> mBombNotice;
  // Rounds left before the blast.
  std::int32_t curRound = 0;
  // The user's attack and fixed item damage of the item's element, taken when placed.
  std::int32_t damageValue = 0;
  std::int32_t fixdamageValue = 0;

  // The fuse: the recipe's count parameter; 0 without an item or a recipe.
  std::int32_t maxRound() const;
  // The group of the bomb's marks.
  const std::string& warningId() const { return mWarningId; }

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void OnInit() override;
  void OnDestroy() override;
  PerformNodePtr OnEnterRound() override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  void BombExplod() override;

 private:
  std::shared_ptr<CombinInfo> Recipe() const;
  PerformNodePtr PlanBlast();

  std::string mWarningId;
  // The blast is booked: a tree cut off before its bomb node leaves the bomb on the map.
  bool mBlastPlanned = false;
};

}  // namespace varnos
