#pragma once

#include <cstdint>
#include <memory>

#include "world/kinds/Surface.h"

namespace varnos {

class BagItemData;
class CombinInfo;

// A trap of layer 2, laid out in the map or placed by a trap item. It arms the first time an
// actor stands on it in the scene objects' turn, buffs (or debuffs) whoever stands on it each
// such round, and expires after rounds set by the player's recipe for its item: its range
// parameter while unarmed, its count parameter once armed.
class Trap : public Surface {
 public:
  static constexpr std::int32_t kLevelNotice = 113;

  std::shared_ptr<const BagItemData> mItemData;
  // Rounds left before the trap expires.
  std::int32_t curRound = 0;
  // Armed: an actor has stood on it.
  bool curJiHuo = false;

  // The recipe parameter that sets the rounds: count when armed, range otherwise; 0 without an
  // item or a recipe.
  std::int32_t maxRound() const;

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void OnInit() override;
  void OnDestroy() override;
  PerformNodePtr OnEnterRound() override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  // Shows the armed tile (the sprite's replacement) while armed; the sprite word stays.
  void RefreshJiHuo();

 private:
  std::shared_ptr<CombinInfo> Recipe() const;
};

}  // namespace varnos
