#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Ref.h"
#include "world/kinds/Surface.h"

namespace varnos {

class FireWallData;
class ParticleCtrl;

// A burning tile of layer 2, placed by a fire-wall item or kept in the saved map. Each round of
// the scene objects it burns the life target standing on its cell (and may set the burn buff
// of its recipe's upgrade on an actor) until its count reaches its rounds, when it goes out.
class FireWall : public Surface {
 public:
  std::shared_ptr<const FireWallData> mFireWallData;
  engine::Ref<ParticleCtrl> mParticleCtrl;
  // Rounds burned so far.
  std::int32_t mCurRound = 0;
  // The user's attack and fixed item damage of the item's element, taken when placed.
  std::int32_t mCurAtk = 0;
  std::int32_t mCurFixAtk = 0;
  // Extra rounds of the recipe's upgrade.
  std::int32_t addRound = 0;

  std::int32_t curRound() const { return mCurRound; }
  void set_curRound(std::int32_t value) { mCurRound = value; }
  // The row's rounds plus the extra ones; the extra alone without a row.
  std::int32_t maxRound() const;

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void OnInit() override;
  void OnDestroy() override;
  PerformNodePtr OnEnterRound() override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;

 private:
  void FindRow(std::int32_t id);
};

}  // namespace varnos
