#pragma once

#include <cstdint>
#include <memory>

#include "world/objects/TileAssembly.h"

namespace varnos {

class FlamethrowerData;

// A trap tile of the map layout, working in cycles of its row's rounds. The round controller
// picks the active ones of each kind at a cycle's start; an active one shows its heated tile in
// the cycle's last rounds and fires at the cycle's end, burning the life target on its cell.
class Flamethrower : public TileAssembly {
 public:
  static constexpr int kTileLayer = 1;

  // Sort key written by the round controller before it picks the active ones.
  std::int32_t randomValue = 0;
  std::shared_ptr<const FlamethrowerData> mFlamethrowerData;
  // Round of the current cycle; 0 between cycles.
  std::int32_t mCurRound = 0;
  // 1: active in this cycle.
  std::int32_t mCurActivate = 0;

  std::int32_t configID() const;
  std::int32_t curRound() const { return mCurRound; }
  void set_curRound(std::int32_t value) { mCurRound = value; }
  std::int32_t highRound() const;
  std::int32_t maxRound() const;
  std::int32_t maxCount() const;
  bool hasActivate() const { return mCurActivate > 0; }
  void set_hasActivate(bool value) { mCurActivate = value ? 1 : 0; }

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;
  PerformNodePtr OnEnterRound() override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  // Shows the heated tile while active from the row's high round to the cycle's end, else the
  // resting one; the map is rebuilt only on a change.
  void RefreshFlamethrower();
};

}  // namespace varnos
